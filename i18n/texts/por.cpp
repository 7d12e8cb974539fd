// The Portuguese column of the text catalogue. Keys left out show their English text.
#include "i18n/deployment.h"
#include "i18n/text_column.h"

namespace ninesquare::text {
namespace {

// The legal texts keep the English form: two line breaks, the title, a blank line.
constexpr std::string_view kPrivacyPolicy =
    "\n\nPolítica de Privacidade\n\n"
    "Data de vigência: 2026-12-23\n\n"
    "Ninesquare é um jogo de Sudoku feito por " NINESQUARE_MAKER_NAME " (\"nós\"). Esta política "
    "explica o que o jogo guarda, onde guarda e por que nada sai do seu dispositivo.\n\n"
    "Coleta e Uso de Informações\n"
    "O jogo não pede seu nome, seu e-mail, sua localização nem nenhum outro dado pessoal, e não "
    "coletamos nenhum. O que o jogo lembra (suas configurações, seu progresso, nível e pontuação, "
    "os recordes de cada sudoku, o jogo não terminado que você pode continuar e sua escolha sobre "
    "anúncios personalizados) fica apenas num arquivo local do seu dispositivo: na versão para "
    "computador, um pequeno banco de dados SQLite do próprio jogo; na versão para navegador, o "
    "armazenamento local do navegador para este site. Nada disso é enviado a nós nem a ninguém, e "
    "apagar os dados do jogo no seu dispositivo o remove.\n"
    "O compartilhamento só acontece quando você pede: no computador, \"Compartilhar\" copia uma "
    "mensagem curta e o link da página do jogo na loja para a sua área de transferência; na versão "
    "para navegador, entrega os dois à função de compartilhar do seu dispositivo. Eles só vão para "
    "onde você os enviar.\n\n"
    "Cookies\n"
    "O jogo não usa cookies nem lê nenhum identificador de publicidade. A versão para navegador "
    "guarda seus dados no armazenamento local do navegador para este site, que fica no seu "
    "dispositivo.\n\n"
    "Prestadores de Serviços\n"
    "O jogo não usa serviços de outras empresas. Seus anúncios e seu serviço de jogos são dele "
    "mesmo e funcionam no seu dispositivo:\n"
    "- Anúncios: o jogo mostra apenas anúncios próprios (dicas sobre seus recursos, as outras "
    "dificuldades e as lâmpadas diárias), desenhados por ele mesmo. Nenhuma rede de publicidade é "
    "contatada, nenhum identificador de publicidade é lido e nada sobre você é enviado a lugar "
    "nenhum. O jogo pergunta se você consente com dados, anúncios e conteúdo personalizados e "
    "guarda sua escolha no arquivo local. Sem o seu consentimento, anúncios com recompensa não são "
    "oferecidos e suas recompensas não podem ser ganhas.\n"
    "- Serviço de jogos: as conquistas e os placares ficam num serviço de jogos local do próprio "
    "jogo, num arquivo separado ao lado dos dados do jogo neste computador, com o seu nome de "
    "usuário do sistema (ou um nome de exibição definido pela instalação). Nada é enviado a lugar "
    "nenhum, e apagar os dados do jogo também os remove.\n\n"
    "Segurança\n"
    "Seus dados de jogo ficam no seu dispositivo e são protegidos pela segurança dele, como o "
    "bloqueio de tela e as contas de usuário. Os arquivos não são criptografados e não guardam "
    "nada sensível: configurações, pontuações, conquistas e o tabuleiro de um jogo não terminado. "
    "O jogo não envia nada pela internet, então nada pode ser lido no caminho. Mesmo assim, nenhuma "
    "forma de guardar dados é totalmente segura, por isso não podemos prometer segurança "
    "absoluta.\n\n"
    "Links para Outros Sites\n"
    "\"Sobre o jogo\" e \"Avaliar o jogo\" abrem a página do jogo na loja. Essa página não é "
    "mantida por nós e tem sua própria política de privacidade; não temos controle sobre o que ela "
    "coleta e recomendamos que você leia a política dela. O próprio jogo não coloca cookies "
    "lá.\n\n"
    "Privacidade das Crianças\n"
    "O jogo não pede a ninguém a idade nem dados pessoais, e não coletamos conscientemente "
    "informações pessoais de crianças menores de 13 anos nem de mais ninguém. Nada do que uma "
    "criança faz no jogo sai do dispositivo. Se você é pai, mãe ou responsável e tem alguma "
    "pergunta sobre isso, escreva para nós e teremos prazer em ajudar.\n\n"
    "Alterações desta Política de Privacidade\n"
    "Podemos atualizar esta política de tempos em tempos. Uma nova versão vem com uma atualização "
    "do jogo e traz uma nova data de vigência, então dê uma olhada de vez em quando. As alterações "
    "valem a partir da data que indicam.\n\n"
    "Fale Conosco\n"
    "Se tiver alguma pergunta ou sugestão sobre esta política de privacidade, escreva para "
    NINESQUARE_CONTACT_ADDRESS ".";

// Each section is a heading, one line break, its body and then two line breaks, so headings are
// set apart by blank lines alone and a lost "\n" would run two sections together. The maker's name
// sits between "feito por " and " (\"nós\")", whose inner blanks keep it from touching its
// neighbours; Portuguese needs the blank before the bracket, where the Korean text has none. The
// words "Sobre o jogo" and "Avaliar o jogo" repeat the labels under oyunHakkinda and oyVer, and
// must follow them if those are reworded. The view's length is taken up to the first null
// character, so none may appear inside the text.
constexpr std::string_view kTermsOfUse =
    "\n\nTermos e Condições\n\n"
    "Data de vigência: 2026-12-23\n\n"
    "Estes termos valem quando você instala ou joga Ninesquare, um jogo de Sudoku feito por "
    NINESQUARE_MAKER_NAME " (\"nós\"). Leia-os antes de jogar; se não concordar com eles, não use "
    "o jogo.\n\n"
    "Uso e Cópia do Jogo\n"
    "Você pode instalar o jogo e jogá-lo nos seus próprios dispositivos. O jogo, seus sudokus, "
    "imagens e textos pertencem a nós. Sem a nossa permissão por escrito, você não pode vender o "
    "jogo nem nenhuma parte dele, distribuir cópias dele, apresentar uma versão modificada como se "
    "fosse nossa nem usar o nome do jogo ou o nosso de um jeito que sugira que fizemos ou apoiamos "
    "algo que não é nosso.\n\n"
    "Seu Progresso\n"
    "O jogo guarda as configurações, o progresso, os recordes e o jogo salvo num arquivo local do "
    "seu dispositivo, e as conquistas e os placares num arquivo separado ao lado dele (veja a "
    "política de privacidade). Se esses arquivos ou os dados do jogo forem apagados, seu progresso "
    "se perde e não podemos recuperá-lo.\n\n"
    "Anúncios e Serviço de Jogos\n"
    "O jogo funciona sem conexão com a internet. Seus anúncios são anúncios próprios, e as "
    "conquistas e os placares ficam num serviço de jogos local no seu dispositivo; nenhum dos dois "
    "precisa de conexão nem envolve outra empresa. As recompensas de anúncios só podem ser ganhas "
    "quando você deu o seu consentimento e um anúncio com recompensa é oferecido. Só a página da "
    "loja que \"Sobre o jogo\" e \"Avaliar o jogo\" abrem precisa de conexão.\n\n"
    "Sem Garantia\n"
    "Fazemos o jogo com cuidado, mas ele é oferecido como está, sem nenhuma garantia. Na medida em "
    "que a lei permitir, não somos responsáveis por perdas causadas pelo seu uso, como progresso "
    "perdido. Podemos mudar ou melhorar o jogo, ou deixar de oferecê-lo, a qualquer momento.\n\n"
    "Alterações destes Termos\n"
    "Podemos atualizar estes termos de tempos em tempos. Uma nova versão vem com uma atualização do "
    "jogo e traz uma nova data de vigência, então dê uma olhada de vez em quando. As alterações "
    "valem a partir da data que indicam.\n\n"
    "Fale Conosco\n"
    "Se tiver alguma pergunta ou sugestão sobre estes termos, escreva para "
    NINESQUARE_CONTACT_ADDRESS ".";

// Two paragraphs with two carriage-return/line-feed pairs between them.
constexpr std::string_view kConsentNotice =
    "Os anúncios com recompensa não aparecem se você não consentir com dados, anúncios e conteúdo "
    "personalizados, ou se desativar os fornecedores.\r\n\r\n"
    "Então as recompensas desses anúncios não podem ser ganhas.";

// The hint sentences set {unit} apart with a dash because its gender varies: inside a sentence it
// would need "na linha 3" but "no bloco 3", while "Par nu — linha 3: duas casas só aceitam 2 e 5"
// needs no article. The "2 e 5" follows the pattern of nextStepAnd. The slot {line} has two roles:
// in nextStepPointing the sentence treats it as a row or column, in nextStepClaiming as a block.
// Settings labels ending in 1 and 0 are the on and off, or automatic and manual, states, but the
// two themes end in 1 and 2. Goals such as "50 sudokus" are plain text, so a changed rule needs a
// changed sentence.
constexpr TextColumn kColumn = makeTextColumn({
    {TextKey::Devam, "Continuar"},
    {TextKey::GameOverFaild, "Sudoku falhou."},
    {TextKey::GameOverBasarili, "Sudoku concluído."},
    {TextKey::TimeOver, "O tempo acabou"},
    {TextKey::odulAldiniz, "Recompensa diária."},
    {TextKey::reklamIzlemeOduluAldiniz, "Recompensa do anúncio"},
    {TextKey::Del, "Apagar"},
    {TextKey::Not, "Nota"},
    {TextKey::Start, "Vai!"},
    {TextKey::NameGuest, "Convidado"},
    {TextKey::hamle, "Jogadas"},

    {TextKey::SonOyunaDevamTitle, "Jogo inacabado encontrado."},
    {TextKey::SonOyunaDevamText, "Deseja continuar o jogo?"},
    {TextKey::FarkliOyun, "Outro jogo"},
    {TextKey::Evet, "Sim"},
    {TextKey::ayniOyunTekrarOyna, "O mesmo jogo vai recomeçar"},
    {TextKey::Iptal, "Cancelar"},
    {TextKey::Tekrarla, "De novo"},

    {TextKey::puanPanelOyun, "Jogo concluído"},
    {TextKey::puanPanelZorluk, "Dificuldade"},
    {TextKey::puanPanelCan, "Corações restantes"},
    {TextKey::puanPanelOyunSuresi, "Tempo de jogo"},
    {TextKey::puanPanelKazanilan, "Pontos ganhos"},
    {TextKey::TekrarOyna, "Mesmo jogo"},
    {TextKey::YeniOyun, "Novo jogo"},
    {TextKey::puanPanelTebrikler, "Parabéns!"},
    {TextKey::puanPanelBirazDahaCalismalisiniz, "Você precisa praticar mais um pouco!"},
    {TextKey::puanPanelCokAzPuanAldiniz, "Você fez poucos pontos"},
    {TextKey::puanPanelCokSefilPuanAldiniz, "Que pontuação miserável!"},
    {TextKey::puanPanelEksiPuanAldiniz, "Pontuação negativa. Bravo!"},
    {TextKey::LevelUp, "Você subiu de nível"},
    {TextKey::totalScore, "Pontos"},

    {TextKey::votePanel_Title, "Avalie o jogo"},
    {TextKey::votePanel_Text,
     "Se você gosta do nosso jogo, que tal avaliá-lo e dar sua opinião no Google Play?"},
    {TextKey::votePanel_buttonIstemiyorum, "Não, obrigado"},
    {TextKey::votePanel_buttonDahaSonraHatirilat, "Mais tarde\nLembrar-me"},
    {TextKey::votePanel_buttonIstiyorum, "Avaliar no Google Play"},

    {TextKey::OyunModeKolay, "Fácil"},
    {TextKey::OyunModeOrta, "Médio"},
    {TextKey::OyunModeZor, "Difícil"},
    {TextKey::OyunModeUzman, "Perito"},

    {TextKey::nasilOynanir, "Como jogar"},
    {TextKey::Istatistik, "Estatísticas"},
    {TextKey::googlePlay, "Google Play Games\nConquistas e placares"},
    {TextKey::oyunHakkinda, "Sobre o jogo"},
    {TextKey::oyVer, "Avaliar o jogo"},
    {TextKey::paylas, "Compartilhar"},
    {TextKey::gizlilik, "Privacidade"},
    {TextKey::cikis, "Sair do jogo"},
    {TextKey::dilSecimi, "Línguas"},

    {TextKey::NasilOynanirAdim1Text,
     "Sudoku:\n"
     "É um jogo em que você encontra os números já definidos em casas que formam 9 blocos, "
     "9 linhas e 9 colunas.\n"
     "Cada bloco, cada linha e cada coluna tem os números de 1 a 9.\n"
     "Um número só pode aparecer uma vez em cada bloco, cada coluna e cada linha."},
    {TextKey::NasilOynanirAdim2Text,
     "O objetivo do jogo:\n"
     "Encontrar os números que faltam no tabuleiro.\n"
     "Para jogar:\n"
     "Toque numa casa para escolhê-la.\n"
     "O bloco, a linha e a coluna da casa aparecem em outras cores."},
    {TextKey::NasilOynanirAdim3Text,
     "Depois toque num número da fileira de baixo para escrevê-lo.\n"
     "O número de cima é o que você escreve e o de baixo mostra quantos ainda faltam."},
    {TextKey::NasilOynanirAdim4Text,
     "Botão Desfazer\n"
     "Quando perceber que errou, você pode desfazer suas jogadas com o botão \"Desfazer\". O que "
     "foi escrito como nota não pode ser desfeito. O contador de jogadas continua avançando a cada "
     "desfazer."},
    {TextKey::NasilOynanirAdim5Text,
     "Botão Apagar\n"
     "Quando perceber um número errado, escolha a casa e apague-o com \"Apagar\". Numa casa "
     "vazia, as notas são apagadas. Cada apagamento também conta como jogada."},
    {TextKey::NasilOynanirAdim6Text,
     "Botão Nota\n"
     "Ative \"Nota\" para escrever seus palpites como notas na casa escolhida."},
    {TextKey::NasilOynanirAdim7Text,
     "Botão Verificar\n"
     "Com este botão você verifica sua solução quando quiser. Ele mostra os números colocados "
     "errado."},
    {TextKey::NasilOynanirAdim8Text,
     "Botão de ajuda - 1\n"
     "A \"Lupa\" no canto superior direito mostra como \"Notas\" os números que cabem na casa "
     "escolhida."},
    {TextKey::NasilOynanirAdim9Text,
     "Botão de ajuda - 2\n"
     "A \"Lâmpada\" no canto superior direito mostra o número da casa escolhida na fileira de "
     "baixo e escreve o número certo."},

    {TextKey::GizlilikMetni, kPrivacyPolicy},
    {TextKey::SartlarMetni, kTermsOfUse},
    {TextKey::sartlar, "Termos e condições"},
    {TextKey::kapat, "Fechar"},
    {TextKey::GDPR_Metni_Str, kConsentNotice},

    {TextKey::ReklamIzleTitle, "Acabaram os corações!"},
    {TextKey::ReklamIzleOyunuBitir, "Encerrar jogo"},
    {TextKey::ReklamIzleLambaTitle, "Acabaram as lâmpadas!"},
    {TextKey::ReklamIzleLambaIptal, "Cancelar"},
    {TextKey::ReklamIzleCanDevam, "Ver Anúncios Ganham Coração"},
    {TextKey::ReklamIzleLambaDevam, "Ver anúncios\nGanhar lâmpada"},
    {TextKey::ReklamKalmadi, "Sem anúncios com recompensa"},

    {TextKey::ToShareKonusu_Str, "Jogo de Sudoku"},
    {TextKey::ToShareMesaji_Str,
     "Este jogo de Sudoku é muito bom. Você também precisa jogar! Clique para baixar."},
    {TextKey::RankaUlasilmiyorTitle, "Para ver a classificação:"},
    {TextKey::RankaUlasilmiyorMesaj,
     "Seu dispositivo precisa estar conectado à internet e ter o Google Play Games instalado"},

    {TextKey::ayarlarHataGosterimiText1, "Verificação: Automática"},
    {TextKey::ayarlarHataGosterimiText0, "Verificação: Manual"},
    {TextKey::ayarlarTitresimText1, "Vibração: Ligada"},
    {TextKey::ayarlarTitresimText0, "Vibração: Desligada"},
    {TextKey::ayarlarSesText1, "Som: Ligado"},
    {TextKey::ayarlarSesText0, "Som: Desligado"},
    {TextKey::ayarlarTemaText1, "Tema: Branco "},  // the trailing blank belongs to the label
    {TextKey::ayarlarTemaText2, "Tema: Escuro"},
    {TextKey::ayarlarBaslik, "Configurações"},
    {TextKey::ayarlarDilText, "Línguas"},

    {TextKey::oynananOyun, "Jogos jogados"},
    {TextKey::kazanilanOyun, "Jogos ganhos"},
    {TextKey::enIyiZaman, "Melhor tempo"},
    {TextKey::basariYuzdesi, "Sucesso"},
    {TextKey::EnIyiPuan, "Melhor pontuação"},
    {TextKey::EnIyiAdim, "Menos jogadas"},

    // sharing
    {TextKey::PanoyaKopyalandi, "Copiado para a área de transferência"},

    // the notice that progress is not being saved
    {TextKey::kayitYapilamiyor, "Seu progresso não está sendo salvo."},
    {TextKey::kayitDiskDolu, "O disco está cheio."},
    {TextKey::kayitYazilamiyor, "Não é possível gravar o arquivo do jogo."},
    {TextKey::kayitBaskaKopya, "Outra cópia do jogo está usando o arquivo."},
    {TextKey::kayitHatasi, "Falha ao salvar. O jogo continua tentando."},
    // the message when the game met an error and carried on
    {TextKey::beklenmeyenHataBaslik, "Algo deu errado"},
    {TextKey::beklenmeyenHataMesaj, "O jogo encontrou um erro e continuou. Seu progresso foi mantido."},
    // authoring tools: the puzzle entry tool and the bank checker
    {TextKey::veriGirisiBaslik, "Entrada de sudokus"},
    {TextKey::veriGirisiYeni, "Nova entrada"},
    {TextKey::veriGirisiKoduGoster, "Mostrar código"},
    {TextKey::veriGirisiSabitIsaretle, "Marcar pistas"},
    {TextKey::veriGirisiSudokuNo, "Número do sudoku"},
    {TextKey::bankaKontrolBaslik, "Verificação do banco"},
    {TextKey::bankaKontrolYukle, "Carregar"},

    // house adverts and the advert consent form
    {TextKey::reklamEtiketi, "Anúncio"},
    {TextKey::reklamTestEtiketi, "Anúncio de teste"},
    {TextKey::reklamOdulBekle, "Assista até o fim para ganhar sua recompensa"},
    {TextKey::reklamOdulHazir, "Recompensa ganha! Feche o anúncio para recebê-la."},
    {TextKey::reklamIpucu1, "Quer mais? Médio, Difícil e Perito têm 100 quebra-cabeças cada."},
    {TextKey::reklamIpucu2, "Volte todos os dias: uma recompensa diária de 2 lâmpadas espera por você."},
    {TextKey::reklamIpucu3, "Travou? A lupa escreve como notas os dígitos possíveis de uma célula."},
    {TextKey::reklamIpucu4, "Uma lâmpada mostra o dígito certo da célula escolhida."},
    {TextKey::reklamIpucu5, "Anote suas ideias: toque em Nota e depois nos dígitos."},
    {TextKey::reklamIzniBaslik, "Sua escolha de anúncios"},
    {TextKey::reklamIzniMetni, "O Ninesquare mostra seus próprios anúncios: dicas sobre o jogo, desenhadas neste aparelho. Nada sobre você é enviado a lugar nenhum.\n\nVocê aceita anúncios e conteúdo personalizados? Sem o seu consentimento nenhum anúncio é mostrado, e as recompensas deles (um coração, lâmpadas) não podem ser ganhas.\n\nVocê pode mudar sua escolha a qualquer momento em Privacidade."},
    {TextKey::reklamIzniEvet, "Aceitar"},
    {TextKey::reklamIzniHayir, "Não aceitar"},
    {TextKey::reklamIzniAyarlari, "Opções de anúncios"},
    // games service: the games panel, its two screens and the achievement catalogue
    {TextKey::gsAchievements, "Conquistas"},
    {TextKey::gsLeaderboards, "Classificações"},
    {TextKey::gsBoardLevel, "Nível mais alto"},
    {TextKey::gsBoardScore, "Maior pontuação"},
    {TextKey::gsUnlocked, "Desbloqueada"},
    {TextKey::gsNoScores, "Ainda não há pontuações"},
    {TextKey::gsEasyName, "Sudoku fácil"},
    {TextKey::gsEasyDesc, "Resolva um sudoku fácil."},
    {TextKey::gsMediumName, "Sudoku médio"},
    {TextKey::gsMediumDesc, "Resolva um sudoku médio."},
    {TextKey::gsHardName, "Sudoku difícil"},
    {TextKey::gsHardDesc, "Resolva um sudoku difícil."},
    {TextKey::gsExpertName, "Sudoku especialista"},
    {TextKey::gsExpertDesc, "Resolva um sudoku especialista."},
    {TextKey::gsEasyKingName, "Rei do sudoku fácil"},
    {TextKey::gsEasyKingDesc, "Resolva 50 sudokus fáceis."},
    {TextKey::gsMediumKingName, "Rei do sudoku médio"},
    {TextKey::gsMediumKingDesc, "Resolva 30 sudokus médios."},
    {TextKey::gsHardKingName, "Rei do sudoku difícil"},
    {TextKey::gsHardKingDesc, "Resolva 20 sudokus difíceis."},
    {TextKey::gsExpertKingName, "Rei do sudoku especialista"},
    {TextKey::gsExpertKingDesc, "Resolva 10 sudokus especialistas."},
    {TextKey::gsLevel3Name, "Nível 3"},
    {TextKey::gsLevel3Desc, "Alcance o nível 3."},
    {TextKey::gsLevel10Name, "Nível 10"},
    {TextKey::gsLevel10Desc, "Alcance o nível 10."},
    {TextKey::gsLevel50Name, "Nível 50"},
    {TextKey::gsLevel50Desc, "Alcance o nível 50."},
    {TextKey::gsScore100kName, "100.000 pontos"},
    {TextKey::gsScore100kDesc, "Alcance uma pontuação total de 100.000."},
    {TextKey::gsScore250kName, "250.000 pontos"},
    {TextKey::gsScore250kDesc, "Alcance uma pontuação total de 250.000."},
    {TextKey::gsScore1mName, "1.000.000 de pontos"},
    {TextKey::gsScore1mDesc, "Alcance uma pontuação total de 1.000.000."},
    {TextKey::gsLampCollectorName, "Colecionador de lâmpadas"},
    {TextKey::gsLampCollectorDesc, "Tenha 100 lâmpadas."},
    // the next-step hint: the tool's caption, its tip, units and cells, one sentence per technique
    {TextKey::nextStepCaption, "Passo"},
    {TextKey::nextStepTip, "Passo mostra a dedução mais fácil do tabuleiro e diz o nome dela. É grátis: use quantas vezes quiser."},
    {TextKey::nextStepRow, "linha {n}"},
    {TextKey::nextStepColumn, "coluna {n}"},
    {TextKey::nextStepBox, "bloco {n}"},
    {TextKey::nextStepCell, "linha {row}, coluna {col}"},
    {TextKey::nextStepFullHouse, "Última casa — {unit}: só resta uma casa vazia, que recebe o {digit} que falta ({cell})."},
    {TextKey::nextStepNakedSingle, "Único nu: todos os outros dígitos estão descartados para a casa destacada, então ela é {digit} ({cell})."},
    {TextKey::nextStepHiddenSingle, "Único oculto — {unit}: o {digit} só cabe na casa destacada ({cell})."},
    {TextKey::nextStepPointing, "Par apontador — {unit}: o {digit} só pode ficar em uma única linha ou coluna ({line}), então nenhuma outra casa dela pode ter o {digit}."},
    {TextKey::nextStepClaiming, "Reivindicação — {unit}: o {digit} só pode ficar em um único bloco ({line}), então nenhuma outra casa desse bloco pode ter o {digit}."},
    {TextKey::nextStepNakedPair, "Par nu — {unit}: duas casas só aceitam {digits}, então nenhuma outra casa dessa unidade pode tê-los."},
    {TextKey::nextStepHiddenPair, "Par oculto — {unit}: {digits} só cabem em duas casas, que não podem ter mais nada."},
    {TextKey::nextStepNakedTriple, "Trio nu — {unit}: três casas só aceitam {digits}, então nenhuma outra casa dessa unidade pode tê-los."},
    {TextKey::nextStepHiddenTriple, "Trio oculto — {unit}: {digits} só cabem em três casas, que não podem ter mais nada."},
    {TextKey::nextStepNakedQuad, "Quarteto nu — {unit}: quatro casas só aceitam {digits}, então nenhuma outra casa dessa unidade pode tê-los."},
    {TextKey::nextStepHiddenQuad, "Quarteto oculto — {unit}: {digits} só cabem em quatro casas, que não podem ter mais nada."},
    {TextKey::nextStepXWing, "X-Wing — {lines}: o {digit} só cabe nas mesmas linhas cruzadas ({cover}), então nenhuma outra casa delas pode ter o {digit}."},
    {TextKey::nextStepSwordfish, "Peixe-espada — {lines}: o {digit} só cabe nas mesmas linhas cruzadas ({cover}), então nenhuma outra casa delas pode ter o {digit}."},
    {TextKey::nextStepXYWing, "XY-Wing: seja qual for o dígito do pivô ({cell}), uma das duas asas é {digit}; nenhuma casa que veja as duas asas pode ter o {digit}."},
    {TextKey::nextStepXYZWing, "XYZ-Wing: o pivô ({cell}) ou uma das duas asas é {digit}; nenhuma casa que veja as três pode ter o {digit}."},
    {TextKey::nextStepXChain, "Cadeia X: ao longo da cadeia destacada, o {digit} está numa das duas pontas; nenhuma casa que veja as duas pontas pode ter o {digit}."},
    {TextKey::nextStepXYChain, "Cadeia XY: ao longo da cadeia destacada de casas com dois candidatos, uma das pontas é {digit}; nenhuma casa que veja as duas pontas pode ter o {digit}."},
    {TextKey::nextStepWrongDigit, "Este {digit} não combina com a solução ({cell}). Apague-o ou tente outro dígito."},
    {TextKey::nextStepHiddenMistake, "Um dígito do tabuleiro não combina com a solução. Toque no botão de verificação para encontrá-lo."},
    {TextKey::nextStepNone, "Não resta nenhum passo lógico para mostrar aqui: este quebra-cabeça exige um palpite. Experimente a lupa ou a lâmpada."},
    {TextKey::nextStepSolved, "Todas as casas estão preenchidas."},
    {TextKey::nextStepAnd, "{a} e {b}"},
});

// The test has to come after the column, since a static_assert can use only a constant that is
// already defined, and it stands before the packing so that a failure is reported in plain words
// first. isComplete alone settles what counts as complete; this line just turns a false answer
// into a build error. The message names the language because the Korean source carries the same
// test on a column with the same name, and the text tells a maintainer which of them failed.
// Nothing is left to check at run time.
static_assert(isComplete(kColumn), "every key needs a Portuguese text");

// The names kColumn and kPacked are also used by the Korean source. The unnamed namespace gives
// each source its own copies, so the two do not clash when linked, and this line can only pack the
// Portuguese texts. Being constexpr, the packing is done by the compiler, and anything in
// packColumn that is not allowed in a constant expression would stop the build here. The size
// argument is worked out from the texts themselves, where accented letters count for more than one
// byte: in UTF-8 "Não" has 3 letters but 4 bytes, and "Sim" has 3 of each.
constexpr auto kPacked = packColumn<packedBytes(kColumn)>(kColumn);

}  // namespace

// view() is called on a named object with static storage, not on a temporary, so whatever the view
// refers to inside kPacked stays valid for the whole run. Packing in the same expression and
// taking the view of the result would lose that, because the temporary would end with the
// statement. constinit by itself does not make a variable read-only; it only demands constant
// initialisation, which is why const is written as well. The definition sits in ninesquare::text
// and must keep the same name and type as its declaration elsewhere, or code that uses the
// Portuguese column will not link.
constinit const ColumnView kTextsPor = kPacked.view();

}  // namespace ninesquare::text
