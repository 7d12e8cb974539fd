// The Debian package, built once from this build tree by CPack as scripts/package.sh builds it:
// what it installs, what it depends on, and what the desktop's validators say of its entry
// and its metadata. Skipped where dpkg-deb is missing (not a Debian system).
#include "platform/sdl/app.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ninesquare {
namespace {

namespace fs = std::filesystem;

// Builds the Debian package once for the whole suite, unpacks it into a work directory and checks
// the result with the system's own tools. Each tool goes through one helper that returns its exit
// code together with all it printed, so a failed check can show the tool's own words. Every test
// first confirms that the build and the unpacking worked, then looks at the package's listing and
// control fields or at the unpacked files.
struct Outcome {
    int code = -1;
    std::string out;  // standard output and error together
};

// Runs the command through the shell and reads its output to the end before closing the pipe. The
// code stays -1 when the command cannot be started or is ended by a signal, so neither can pass
// for an exit with 0.
Outcome run(const std::string& command) {
    Outcome r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Keeps a path with blanks as one shell word; the text itself must not contain a single quote.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The value of a desktop entry's key ("" when it has none).
std::string entryValue(const std::string& entry, const std::string& key) {
    // The line break in front ties the key to the start of a line, so "Name" does not match inside
    // "GenericName=". A key on the very first line is not found, but a desktop entry starts with
    // its group header.
    const std::string start = "\n" + key + "=";
    const std::size_t at = entry.find(start);
    if (at == std::string::npos) return "";
    const std::size_t from = at + start.size();
    // If no line break follows, find() returns npos and the length is still larger than the rest,
    // so substr() takes everything to the end.
    return entry.substr(from, entry.find('\n', from) - from);
}

// Every "--word" of a text, in order.
std::vector<std::string> longOptions(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '-')) ++end;
        // A bare "--" with no letters after it is not an option and is left out.
        if (end > at + 2) out.push_back(text.substr(at, end - at));
        // The loop searches on from at + 2, which is exactly `end`. For "--help x", `end` is 6,
        // `at` becomes 4 and the search goes on at 6.
        at = end - 2;
    }
    return out;
}

// Reads in binary so that the bytes of an image arrive unchanged. A file that cannot be opened
// gives an empty string, which then fails the caller's checks on size or content.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string kAppId = NINESQUARE_APP_ID;

// The slow work happens once in SetUpTestSuite(), which only stores outcomes; SetUp() judges them
// before each test, so a broken build is reported by every test with CPack's output.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (run("command -v dpkg-deb").code != 0) {
            skip_ = "dpkg-deb is not installed: no Debian packages here";
            return;
        }
        const fs::path work = NINESQUARE_PACKAGE_WORK;
        // Clears what an earlier run left, so the .deb found below can only come from this build.
        fs::remove_all(work);
        fs::create_directories(work);
        built_ = run(quoted(NINESQUARE_CPACK) + " -G DEB --config " + quoted(NINESQUARE_CPACK_CONFIG) + " -B " +
                     quoted(work.string()));
        for (const auto& entry : fs::directory_iterator(work))
            if (entry.path().extension() == ".deb") deb_ = entry.path();
        if (!deb_.empty()) {
            root_ = work / "root";
            extracted_ = run("dpkg-deb -x " + quoted(deb_.string()) + " " + quoted(root_.string()));
        }
    }

    void SetUp() override {
        // The order matters for the message: a failed build is reported with its own output before
        // the missing .deb and the unpacking, which are only its consequences.
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        ASSERT_EQ(built_.code, 0) << built_.out;
        ASSERT_FALSE(deb_.empty()) << "CPack made no .deb:\n" << built_.out;
        ASSERT_EQ(extracted_.code, 0) << extracted_.out;
    }

    static fs::path installed(const std::string& path) { return root_ / path; }
    // The value comes back with the line break that dpkg-deb prints, which is why exact
    // comparisons end in "\n".
    static std::string field(const std::string& name) {
        Outcome r = run("dpkg-deb -f " + quoted(deb_.string()) + " " + name);
        EXPECT_EQ(r.code, 0) << r.out;
        return r.out;
    }

    // Static because GoogleTest makes a new fixture object for each test, while the package is
    // built only once.
    static inline std::string skip_;
    static inline Outcome built_, extracted_;
    static inline fs::path deb_, root_;
};

TEST_F(Package, HoldsTheGameItsEntryIconsMetadataAndManual) {
    const Outcome list = run("dpkg-deb -c " + quoted(deb_.string()));
    ASSERT_EQ(list.code, 0) << list.out;
    const std::string icons = "./usr/share/icons/hicolor/";
    // Each path is looked for between a blank and a line break, so it must be the whole name at
    // the end of a listing line and not just the start of a longer one.
    for (const std::string& path :
         {std::string("./usr/bin/ninesquare"), "./usr/share/applications/" + kAppId + ".desktop",
          "./usr/share/metainfo/" + kAppId + ".metainfo.xml", icons + "scalable/apps/" + kAppId + ".svg",
          icons + "64x64/apps/" + kAppId + ".png", icons + "128x128/apps/" + kAppId + ".png",
          icons + "256x256/apps/" + kAppId + ".png", std::string("./usr/share/man/man6/ninesquare.6.gz")})
        EXPECT_NE(list.out.find(" " + path + "\n"), std::string::npos) << path << " is not in the package:\n" << list.out;
    // Nothing of the build tree or the tests rides along.
    EXPECT_EQ(list.out.find("test"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("ninesquare-banks"), std::string::npos);
    EXPECT_NE(list.out.find("-rwxr-xr-x root/root"), std::string::npos) << "the game is executable, owned by root";
}

TEST_F(Package, TheIconsAreSquarePngsOfTheirSize) {
    for (int size : {64, 128, 256}) {
        const std::string px = std::to_string(size);
        const std::string png = readFile(installed("usr/share/icons/hicolor/" + px + "x" + px + "/apps/" + kAppId + ".png"));
        // A PNG starts with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type,
        // so width and height fill bytes 16 to 23 and 24 bytes are the least that can be read
        // here.
        ASSERT_GE(png.size(), 24u) << px;
        EXPECT_EQ(png.substr(1, 3), "PNG");
        // PNG stores numbers with the highest byte first: 0, 0, 1, 0 gives 1 << 8 = 256. The casts
        // keep bytes from 128 up from turning negative before the shift.
        auto be32 = [&](std::size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
        };
        EXPECT_EQ(be32(16), size) << "width";
        EXPECT_EQ(be32(20), size) << "height";
    }
}

TEST_F(Package, DependsOnThePackagesOfTheLibrariesItLinksAndOnItsFonts) {
    const std::string depends = field("Depends");
    for (const char* lib : {"libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-image-2.0-0", "libsqlite3-0",
                            "libfontconfig1", "libstdc++6", "libc6", "fonts-noto-core"})
        EXPECT_NE(depends.find(lib), std::string::npos) << lib << " missing from: " << depends;
    // The CJK fonts are recommended and not required, so the package can be installed without
    // them.
    EXPECT_NE(field("Recommends").find("fonts-noto-cjk"), std::string::npos);
    EXPECT_EQ(field("Package"), "ninesquare\n");
    EXPECT_EQ(field("Section"), "games\n");
}

TEST_F(Package, TheDesktopEntryIsValidAndStartsTheInstalledGameWithItsIcon) {
    const fs::path entry = installed("usr/share/applications/" + kAppId + ".desktop");
    const Outcome valid = run("desktop-file-validate " + quoted(entry.string()));
    EXPECT_EQ(valid.code, 0) << valid.out;
    EXPECT_EQ(valid.out, "") << "no warnings either";
    const std::string text = readFile(entry);
    const std::string exec = entryValue(text, "Exec");
    ASSERT_FALSE(exec.empty()) << text;
    // Keeps the command without its arguments; with no blank in the value, find() gives npos and
    // the whole value is the program.
    const std::string program = exec.substr(0, exec.find(' '));
    EXPECT_TRUE(fs::exists(installed("usr/bin/" + program))) << program;
    EXPECT_EQ(entryValue(text, "Icon"), kAppId);
    EXPECT_NE(text.find("\nCategories=Game;LogicGame;\n"), std::string::npos);
}

TEST_F(Package, TheMetadataIsValidAndNamesTheEntry) {
    const fs::path metainfo = installed("usr/share/metainfo/" + kAppId + ".metainfo.xml");
    // --no-net keeps the result independent of a network connection.
    const Outcome valid = run("appstreamcli validate --no-net " + quoted(metainfo.string()));
    EXPECT_EQ(valid.code, 0) << valid.out;
    EXPECT_EQ(valid.out.find("E: "), std::string::npos) << valid.out;
    EXPECT_EQ(valid.out.find("W: "), std::string::npos) << valid.out;
    const std::string xml = readFile(metainfo);
    EXPECT_NE(xml.find("<id>" + kAppId + "</id>"), std::string::npos);
    // Ties the metadata to the desktop entry by file name, so both have to change together if the
    // application id does.
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(xml.find("<binary>ninesquare</binary>"), std::string::npos);
}

// The manual page is a page of section 6 and names every option the game's usage names.
TEST_F(Package, TheManualPageDocumentsEveryOptionOfTheUsage) {
    const Outcome page = run("gzip -dc " + quoted(installed("usr/share/man/man6/ninesquare.6.gz").string()));
    ASSERT_EQ(page.code, 0) << page.out;
    EXPECT_NE(page.out.find(".TH NINESQUARE 6 "), std::string::npos);
    const std::vector<std::string> options = longOptions(appUsage());
    for (const std::string& option : options) {
        if (option == "--exit-after-first-frame") continue;  // a test hook, not for players
        // roff writes a hyphen of an option as "\-".
        std::string roff;
        // Turns "--help" into "\-\-help", the form in which the page's source holds it.
        for (char c : option) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.out.find(roff), std::string::npos) << option << " is not in the manual page";
    }
    // Without this, a usage text with no options would pass, since the loop above would have
    // nothing to check.
    EXPECT_GE(options.size(), 6u);
}

TEST_F(Package, TheInstalledGameRuns) {
    // Starts the unpacked binary itself and not the one in the build tree, so a program that is
    // damaged or cannot load its libraries fails here.
    const Outcome help = run(quoted(installed("usr/bin/ninesquare").string()) + " --help");
    EXPECT_EQ(help.code, 0) << help.out;
    EXPECT_NE(help.out.find("usage: ninesquare"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace ninesquare
