// The commitments' rules of the walk that 2022 and 2021 take otherwise than
// the newer years, each value on 2022's months: commitment 457 of May with
// the description "MATERIAL; ESCOLAR" and a line break, 458 of a dispensation
// under "Art. 24, I"; and a pension fund's May on a budget line whose
// programme classification is out of the standard. Then the value each of the
// two years takes, from its own writer.
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace RegrasEMPTest_
{

namespace Campos10 = EmpenhosMes::Campos10;

constexpr TCasoMes kMaio{.pacote = "AM", .arquivo = "EMP", .caso = "empenhos_do_mes", .mes = "05", .tamanhoEmp = 6};
constexpr TCasoMes kPensao{
    .pacote = "AM", .arquivo = "EMP", .caso = "rpps_e_sintetico", .mes = "05", .tipoOrgao = "05"};

// 2022's and 2021's values.
const EmpenhosMes::TRegras kRegras{
    .especificacao = 500,
    .inicioTermo = 4,
    .tamanhoTermo = 2,
    .semLicitacao = QStringLiteral("1"),
    .comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
    .semSinais = false,
    .incisoPorLetra = true,
    .verificarFuncional = false,
};

// The walk with record 10 cut to the fields the rules touch.
ExecucaoPeca::TEscreve Peca(const EmpenhosMes::TRegras& regras)
{
    return [=](TModuloGerador& dm) {
        EmpenhosMes::TAno a;
        a.regras = regras;
        a.tabelas = {.registro10 = {{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                                    {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numero},
                                    {.nome = "EspecificacaoEmpenho",
                                     .tipo = u"ST",
                                     .tamanho = 500,
                                     .valor = Campos10::especificacaoComSinais}},
                     .registro11 = EmpenhosMes::Registro11(),
                     .registro12 = EmpenhosMes::Registro12_Pessoa_Ou_Empresa(),
                     .registro20 = EmpenhosMes::Registro20(),
                     .registro30 = EmpenhosMes::Registro30_Assinatura()};
        EmpenhosMes::Contrato_Por_Assinatura(a);
        EmpenhosMes::Avisar_Contrato_Sem_Assinatura(dm, a);
        EmpenhosMes::Processo_Por_Modalidade(a);
        a.empenho = [&dm, regras](const EmpenhosMes::TConsultas& c) {
            EmpenhosMes::TEmpenho e = EmpenhosMes::Ler_Empenho(dm, QString(), regras);
            EmpenhosMes::Completar_Empenho(dm, c, e, regras);
            return e;
        };
        EmpenhosMes::Gerar(dm, a);
    };
}

const QByteArray kInciso = "| ARTIGO/INCISO | FOI INFORMADO ARTIGO 24, INCISO I OU II.";
const QByteArray kFuncional = " da despesa fora do padrão do sistema! |";

struct Caso {
    const char* nome;
    TCasoMes mes;
    EmpenhosMes::TRegras regras;
    // What 457's description holds (May), and whether each check is logged.
    const char* especificacao;
    bool inciso, funcional;
};

EmpenhosMes::TRegras Com(void (*muda)(EmpenhosMes::TRegras&))
{
    EmpenhosMes::TRegras r = kRegras;
    muda(r);
    return r;
}

const Caso kCasos[] = {
    {"semSinais=false", kMaio, kRegras, "10;000457;MATERIAL, ESCOLARLOTE 2;", true, false},
    {"semSinais=true", kMaio, Com([](EmpenhosMes::TRegras& r) { r.semSinais = true; }), nullptr, true, false},
    {"incisoPorLetra=false", kMaio, Com([](EmpenhosMes::TRegras& r) { r.incisoPorLetra = false; }),
     "10;000457;MATERIAL, ESCOLARLOTE 2;", false, false},
    {"verificarFuncional=false", kPensao, kRegras, nullptr, false, false},
    {"verificarFuncional=true", kPensao, Com([](EmpenhosMes::TRegras& r) { r.verificarFuncional = true; }), nullptr,
     false, true},
};

TEST(RegrasEMP, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, Peca(c.regras));
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        ASSERT_FALSE(linhas.isEmpty());
        if (QByteArray(c.mes.caso) == "empenhos_do_mes") {
            const QString primeira = linhas.first();
            if (c.especificacao)
                EXPECT_EQ(primeira, QString::fromLatin1(c.especificacao));
            else
                EXPECT_FALSE(primeira.contains(QLatin1Char(','))) << primeira.toStdString();
        }
        EXPECT_EQ(s.log.contains(kInciso), c.inciso);
        EXPECT_EQ(s.log.contains(kFuncional), c.funcional);
    }
}

// 2022's and 2021's own writers keep the description's punctuation, warn of
// article 24 on its letter and run no check of the budget lines.
TEST(RegrasEMP, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    for (const char* a : {"2022", "2021"}) {
        SCOPED_TRACE(a);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(a));
        const ExecucaoAno::TSaida maio = ExecucaoAno::Executa(ano, fixtura, kMaio);
        ASSERT_TRUE(maio.existe);
        EXPECT_TRUE(ExecucaoPeca::Linhas(maio.arquivo).first().contains(QLatin1String(";MATERIAL, ESCOLARLOTE 2;")));
        EXPECT_TRUE(maio.log.contains(kInciso));
        const ExecucaoAno::TSaida pensao = ExecucaoAno::Executa(ano, fixtura, kPensao);
        ASSERT_TRUE(pensao.existe);
        EXPECT_FALSE(pensao.log.contains(kFuncional));
    }
}

// A commitment without creditor (50) and one whose creditor was registered
// without its CPF (51), 2026's May: each record 12 goes with the blank
// number (the kind of none "0" in these tables); the warning only where
// the rule asks for it.
constexpr TCasoMes kSemCredor{.pacote = "AM", .arquivo = "EMP", .caso = "sem_credor", .mes = "05"};
const QByteArray kSemDocumento = "| (12) DOCUMENTO DO CREDOR | NÃO INFORMADO. EMPENHO: ";

TEST(RegrasEMP, AvisarCredorSemDocumentoCadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    for (const bool avisar : {false, true}) {
        SCOPED_TRACE(avisar ? "avisarCredorSemDocumento=true" : "avisarCredorSemDocumento=false");
        EmpenhosMes::TRegras r = kRegras;
        r.avisarCredorSemDocumento = avisar;
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kSemCredor, Peca(r));
        ASSERT_TRUE(s.existe);
        QStringList credores;
        for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
            if (linha.startsWith(QLatin1String("12;")))
                credores << linha;
        EXPECT_EQ(credores, (QStringList{QStringLiteral("12;02001;50;0; ;"), QStringLiteral("12;02001;51;2; ;")}));
        EXPECT_EQ(s.log.count(kSemDocumento), avisar ? 2 : 0) << s.log.toStdString();
    }
}

// The same month through each year's own writer: 2024 to 2026 warn of both
// records 12; 2018 to 2023, whose layouts have no such check, end with an
// empty log (so that a clean month of 2020 to 2023 keeps its movement lock).
TEST(RegrasEMP, CredorSemDocumentoEmCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    const struct {
        const char* ano;
        bool avisa;
    } kAnosCaso[] = {{"2026", true},  {"2025", true},  {"2024", true},  {"2023", false}, {"2022", false},
                     {"2021", false}, {"2020", false}, {"2019", false}, {"2018", false}};
    for (const auto& c : kAnosCaso) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, kSemCredor);
        ASSERT_TRUE(s.existe);
        if (c.avisa) {
            const QByteArray esperado = "ADVERTENCIA | EMP | 3 | (12) DOCUMENTO DO CREDOR | NÃO INFORMADO. EMPENHO: 50 | "
                                        "INFORMAR EM: CONTAS > DESPESA > EMPENHO O CREDOR, E EM: CONTAS/COMPRAS >> "
                                        "CADASTRO DE FORNECEDORES O SEU CPF, CNPJ OU DOCUMENTO DE ESTRANGEIRO\n";
            EXPECT_TRUE(s.log.startsWith(esperado)) << s.log.toStdString();
            EXPECT_EQ(s.log.count(kSemDocumento), 2) << s.log.toStdString();
        } else {
            EXPECT_EQ(s.log, QByteArray());
        }
    }
}

// 2026's own order of a commitment's creditors: by the kind of their
// document, not by its number, on its May of commitment 60 to creditor 32
// (CODTIP '01', kind 2, CPF 111.444.777-35) and creditor 40 (CODTIP '02',
// kind 1, CNPJ 12.345.678/0001-95).
TEST(RegrasEMP, CredoresDe2026PeloTipoDoDocumento)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "EMP", .caso = "dois_credores", .mes = "05", .tamanhoEmp = 6};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2026")), mes);
    ASSERT_TRUE(s.existe);
    QStringList credores;
    for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
        if (linha.startsWith(QLatin1String("12;")))
            credores << linha;
    EXPECT_EQ(credores, (QStringList{QStringLiteral("12;02001;000060;1;12345678000195; ;"),
                                     QStringLiteral("12;02001;000060;2;11144477735; ;")}));
}

// ---- the year's own parts of the selections, each value on a month that
// shows it

// The walk of the older years (Contrato_Por_Assinatura) changed by `muda`,
// record 10 cut to its number, amount and agreement fields, record 30 as
// `registro30` lists it.
ExecucaoPeca::TEscreve Peca_Ano(const std::function<void(EmpenhosMes::TAno&)>& muda,
                                const TTabelaCampos<EmpenhosMes::TValoresVinculo>& registro30 =
                                    EmpenhosMes::Registro30_Assinatura())
{
    return [=](TModuloGerador& dm) {
        EmpenhosMes::TAno a;
        a.regras = kRegras;
        a.tabelas = {.registro10 = {{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                                    {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numero},
                                    {.nome = "vlBruto", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valor},
                                    {.nome = "despDecConvenio", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConvenio},
                                    {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConvenio},
                                    {.nome = "dataAssiConvenio", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConvenio},
                                    {.nome = "despDecConvConge", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConge},
                                    {.nome = "nroConvConge", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConge},
                                    {.nome = "dataAssiConvConge", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConge}},
                     .registro11 = EmpenhosMes::Registro11(),
                     .registro12 = EmpenhosMes::Registro12_Pessoa_Ou_Empresa(),
                     .registro20 = EmpenhosMes::Registro20(),
                     .registro30 = registro30};
        EmpenhosMes::Contrato_Por_Assinatura(a);
        EmpenhosMes::Avisar_Contrato_Sem_Assinatura(dm, a);
        EmpenhosMes::Processo_Por_Modalidade(a);
        muda(a);
        a.empenho = [&dm](const EmpenhosMes::TConsultas& c) {
            EmpenhosMes::TEmpenho e = EmpenhosMes::Ler_Empenho(dm, QString(), kRegras);
            EmpenhosMes::Completar_Empenho(dm, c, e, kRegras);
            return e;
        };
        EmpenhosMes::Gerar(dm, a);
    };
}

// The lines of one record, sorted where the file's order leaves a tie.
QStringList Registros(const QByteArray& arquivo, const char* tipo, bool ordenar = false)
{
    QStringList r;
    for (const QString& linha : ExecucaoPeca::Linhas(arquivo))
        if (linha.startsWith(QLatin1String(tipo)))
            r << linha;
    if (ordenar)
        std::sort(r.begin(), r.end());
    return r;
}

// colunas10: commitment 60 of 2026's May in two rows of one text, 100,00 to
// creditor 32 and 200,00 to creditor 40. Grouped by the written columns and
// the agreement (2018 to 2022), one record 10 of 300,00; grouped also by the
// classification, the element and the creditor (2023), or by those and the
// process's modality, call, article and price registration (2024, 2025), a
// record 10 per creditor.
constexpr TCasoMes kDoisCredores{.pacote = "AM", .arquivo = "EMP", .caso = "dois_credores", .mes = "05"};

TEST(RegrasEMP, ColunasDoRegistro10CadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    const QStringList junto{QStringLiteral("10;60;300,00;2; ; ;2; ; ;")};
    const QStringList porCredor{QStringLiteral("10;60;100,00;2; ; ;2; ; ;"), QStringLiteral("10;60;200,00;2; ; ;2; ; ;")};
    const struct {
        const char* nome;
        std::function<void(EmpenhosMes::TAno&)> muda;
        QStringList registros10;
    } kCasos[] = {
        {"2018-2022: convenio, dataassinaturacontrato", [](EmpenhosMes::TAno&) {}, junto},
        {"2023: convenio, cfpro, catec, codif, dataassinaturacontrato",
         [](EmpenhosMes::TAno& a) {
             a.colunas10 = {{QStringLiteral("convenio"), QStringLiteral("d.convenio")},
                            {QStringLiteral("cfpro"), QStringLiteral("dd.cfpro")},
                            {QStringLiteral("catec"), QStringLiteral("d.catec")},
                            {QStringLiteral("codif"), QStringLiteral("d.codif")},
                            {QStringLiteral("dataassinaturacontrato"), QStringLiteral("c.dtassi")}};
         },
         porCredor},
        {"2024-2025: Agrupar_Por_Credor",
         [](EmpenhosMes::TAno& a) {
             // Only its commitments' columns: the creditors' stay the cut table's.
             const TSqlAno colunas12 = a.colunas12;
             EmpenhosMes::Agrupar_Por_Credor(a);
             a.colunas12 = colunas12;
             a.colunas10.push_back({QStringLiteral("dataassinaturacontrato"), QStringLiteral("c.dtassi")});
         },
         porCredor},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kDoisCredores, Peca_Ano(c.muda));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Registros(s.arquivo, "10;", true), c.registros10);
        // Record 12 is the commitment's two creditors, once, whatever the grouping.
        EXPECT_EQ(Registros(s.arquivo, "12;").size(), 2);
    }
}

// The same month through each year's own writer: one record 10 of 300,00
// where the layout groups by the written columns (2018 to 2022, and 2026,
// whose description is taken from the creditor's first row but whose columns
// name none), one per creditor where it groups by the creditor too.
TEST(RegrasEMP, ColunasDoRegistro10EmCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    const struct {
        const char* ano;
        QStringList valores;
    } kAnosCaso[] = {
        {"2026", {QStringLiteral("300,00")}},
        {"2025", {QStringLiteral("100,00"), QStringLiteral("200,00")}},
        {"2024", {QStringLiteral("100,00"), QStringLiteral("200,00")}},
        {"2023", {QStringLiteral("100,00"), QStringLiteral("200,00")}},
        {"2022", {QStringLiteral("300,00")}},
        {"2021", {QStringLiteral("300,00")}},
        {"2020", {QStringLiteral("300,00")}},
        {"2019", {QStringLiteral("300,00")}},
        {"2018", {QStringLiteral("300,00")}},
    };
    for (const auto& c : kAnosCaso) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s =
            ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, kDoisCredores);
        ASSERT_TRUE(s.existe);
        QStringList valores;
        for (const QString& linha : Registros(s.arquivo, "10;"))
            valores << linha.section(QLatin1Char(';'), 14, 14);
        std::sort(valores.begin(), valores.end());
        EXPECT_EQ(valores, c.valores) << s.arquivo.toStdString();
    }
}

// The same month: whatever the number of its records 10, the commitment's
// source (1500000, no CO, 300,00) is one record 11 and each creditor one
// record 12, by the document's number (2023 to 2025: CPF 111.444.777-35 of
// kind 2, then CNPJ 12.345.678/0001-95 of kind 1), each after the
// commitment's first record 10; a line the court keys twice is none.
TEST(RegrasEMP, FontesECredoresUmaVezPorEmpenho)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    const QStringList credores{QStringLiteral("12;02001;60;2;11144477735;"),
                               QStringLiteral("12;02001;60;1;12345678000195;")};
    const struct {
        const char* ano;
        QStringList fontes;
        QStringList credores;
    } kAnosCaso[] = {
        {"2025", {QStringLiteral("11;02001;60;1500000;0000;300,00;")}, credores},
        {"2024", {QStringLiteral("11;02001;60;1500000;0000;300,00;")}, credores},
        {"2023", {QStringLiteral("11;02001;60;1500000;0000;300,00;")}, credores},
    };
    for (const auto& c : kAnosCaso) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s =
            ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, kDoisCredores);
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        ASSERT_EQ(Registros(s.arquivo, "10;").size(), 2) << s.arquivo.toStdString();
        EXPECT_EQ(Registros(s.arquivo, "11;"), c.fontes) << s.arquivo.toStdString();
        EXPECT_EQ(Registros(s.arquivo, "12;"), c.credores) << s.arquivo.toStdString();
        // The details follow the first record 10.
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_TRUE(linhas[0].startsWith(QLatin1String("10;")));
        for (int i = 1; i <= 3 && i < linhas.size(); ++i)
            EXPECT_FALSE(linhas[i].startsWith(QLatin1String("10;"))) << i;
    }
}

// despConvenio10, despConge10: 2018's May of commitment 33 on an agreement
// of kind 5 signed in July and 34 on a congener agreement of kind 2 without
// signing date. By their kind alone (2018) both are "1" with their number
// and date; by signing date (the shared ones, 2019 to 2026) both are "4",
// their numbers and dates emptied.
constexpr TCasoMes kConvenios2018{
    .pacote = "AM", .arquivo = "EMP", .caso = "contratos_e_convenios", .mes = "05", .tipoOrgao = "05"};

TEST(RegrasEMP, TiposDeConvenioCadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2018"));
    const struct {
        const char* nome;
        std::function<void(EmpenhosMes::TAno&)> muda;
        QStringList registros10;
    } kCasos[] = {
        {"2018: by kind alone",
         [](EmpenhosMes::TAno& a) {
             a.despConvenio10 = QStringLiteral("CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN '1' ELSE '2' END");
             a.despConge10 = QStringLiteral("CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN '1' ELSE '2' END");
         },
         {QStringLiteral("10;31;500,00;2; ; ;2; ; ;"), QStringLiteral("10;32;250,00;2; ; ;2; ; ;"),
          QStringLiteral("10;33;1200,00;1;12/2018;01072018;2; ; ;"),
          QStringLiteral("10;34;90,50;2; ; ;1;0003/2018; ;")}},
        {"2019-2026: by signing date (empty)", [](EmpenhosMes::TAno&) {},
         {QStringLiteral("10;31;500,00;2; ; ;2; ; ;"), QStringLiteral("10;32;250,00;2; ; ;2; ; ;"),
          QStringLiteral("10;33;1200,00;4; ; ;2; ; ;"), QStringLiteral("10;34;90,50;2; ; ;4; ; ;")}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kConvenios2018, Peca_Ano(c.muda));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Registros(s.arquivo, "10;"), c.registros10);
    }
}

// contrato30, convenio30: 2026's May of commitments 13 and 14 of March,
// liquidated in May, on a congener agreement (instrument type "3 ") and a
// contract of 2025, neither signed. With the contract's signing date (2019 to
// 2023) record 30 sends it in field 9 (empty here) and logs its absence;
// with none (2024, 2025) field 9 is the contract's year; with the
// instrument type (2026) the congener agreement's record 30 sends it, and
// the contract's half none.
QString Instrumento30(const EmpenhosMes::TValoresVinculo& v)
{
    return CamposCds::campo(v.dm.CdsAux4, "CONV_CONGE_TP_INSTR").trimmed();
}

TTabelaCampos<EmpenhosMes::TValoresVinculo> Registro30_Instrumento()
{
    TTabelaCampos<EmpenhosMes::TValoresVinculo> t = EmpenhosMes::Tabelas_Exercicio_Contrato().registro30;
    t.insert(t.end() - 1, {.nome = "CONV_CONGE_TP_INSTR", .tipo = u"ST", .tamanho = 2, .valor = Instrumento30});
    return t;
}

TEST(RegrasEMP, VinculosTardiosCadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    const TCasoMes mes{.pacote = "AM", .arquivo = "EMP", .caso = "rpps_e_vinculos_tardios", .mes = "05"};
    const QByteArray kSemAssinatura = "| (30) DATA DE ASSINATURA DO CONTRATO | (ERRO SICOM CÓD. 132) NÃO INFORMADO. "
                                      "CONTRATO: C77 |";
    const struct {
        const char* nome;
        std::function<void(EmpenhosMes::TAno&)> muda;
        TTabelaCampos<EmpenhosMes::TValoresVinculo> registro30;
        QStringList registros30;
        bool semAssinatura;
    } kCasos[] = {
        {"2019-2023: c.dtassi AS dataassinaturacontrato, CAST(NULL AS DATE)", [](EmpenhosMes::TAno&) {},
         EmpenhosMes::Registro30_Assinatura(),
         {QStringLiteral("30;02;02001;13;03032026; ; ; ; ; ; ; ;8/2026; ;"),
          QStringLiteral("30;02;02001;14;04032026; ;02001;C77; ; ; ; ; ; ;")},
         true},
        {"2024-2025: none",
         [](EmpenhosMes::TAno& a) {
             a.contrato30.clear();
             a.convenio30.clear();
             a.vinculo30 = nullptr;
         },
         EmpenhosMes::Tabelas_Exercicio_Contrato().registro30,
         {QStringLiteral("30;02;02001;13;03032026; ; ; ; ; ; ; ;8/2026; ;"),
          QStringLiteral("30;02;02001;14;04032026; ;02001;C77;2025; ; ; ; ; ;")},
         false},
        {"2026: the congener agreement's instrument type",
         [](EmpenhosMes::TAno& a) {
             a.contrato30 = QStringLiteral("CAST(NULL AS VARCHAR(2)) AS conv_conge_tp_instr");
             a.convenio30 = QStringLiteral("CAST(cv.conv_conge_tp_instr AS VARCHAR(2))");
             a.vinculo30 = nullptr;
         },
         Registro30_Instrumento(),
         {QStringLiteral("30;02;02001;13;03032026; ; ; ; ; ; ; ;8/2026;3; ;"),
          QStringLiteral("30;02;02001;14;04032026; ;02001;C77;2025; ; ; ; ; ; ;")},
         false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, mes, Peca_Ano(c.muda, c.registro30));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Registros(s.arquivo, "30;"), c.registros30);
        EXPECT_EQ(s.log.contains(kSemAssinatura), c.semAssinatura) << s.log.toStdString();
    }
}

// The contract's signing date itself: 2018's May of commitment 35 of April
// on contract 0035/2018 of 2018, signed on 2 May and liquidated in May
// (2018's own layout has no record 30; the piece reads it all the same).
TEST(RegrasEMP, DataDoContratoTardioCadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2018"));
    const struct {
        const char* nome;
        std::function<void(EmpenhosMes::TAno&)> muda;
        TTabelaCampos<EmpenhosMes::TValoresVinculo> registro30;
        QStringList registros30;
    } kCasos[] = {
        {"2019-2023: the signing date", [](EmpenhosMes::TAno&) {}, EmpenhosMes::Registro30_Assinatura(),
         {QStringLiteral("30;02;02001;35;10042018; ;02001;0035;02052018; ; ; ; ; ;")}},
        {"2024-2025: the contract's year",
         [](EmpenhosMes::TAno& a) {
             a.contrato30.clear();
             a.convenio30.clear();
             a.vinculo30 = nullptr;
         },
         EmpenhosMes::Tabelas_Exercicio_Contrato().registro30,
         {QStringLiteral("30;02;02001;35;10042018; ;02001;0035;2018; ; ; ; ; ;")}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kConvenios2018, Peca_Ano(c.muda, c.registro30));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Registros(s.arquivo, "30;"), c.registros30);
    }
}

} // namespace RegrasEMPTest_
