// The trial balance's profile rules, each value exercised: the detail keys
// of types 17 and 20 by the key of a row (on a copy of 2026's profile with
// the rule changed) and of type 29 by each year's table of its fields, the
// line checks of types 22 and 29 by 2026's module on a changed profile, and January's accounts and the events'
// version, the nature of a zero final balance and the closing month's
// budget movement by 2024's module on a changed profile rebuilding its
// exercise (fixtures/BALANCETE/BALANCETE/exercicio.sql); and the value each
// year takes.
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2024/tests/Ano2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoPeca.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace PerfilBalancete_ {

// ---- the detail keys

// A row of the daily court balances: fund 1, a listed account's consortium,
// source 1500000 with CO 1001, a patrimonial bank account, the commitment's
// year of the exercise, debt contract 0012/25 of 15/03/2025 by law 123 of
// 10/01/2025 and a foreign creditor.
const std::map<QString, QString> kLinha = {
    {QStringLiteral("FONTERECURSO"), QStringLiteral("1500000")},
    {QStringLiteral("FONRO"), QStringLiteral("1001")},
    {QStringLiteral("FONCODIGO"), QStringLiteral("01")},
    {QStringLiteral("VINGRUPO"), QStringLiteral("018")},
    {QStringLiteral("ISF"), QStringLiteral("P")},
    {QStringLiteral("CONTA"), QStringLiteral("0001234")},
    {QStringLiteral("FORN_IDENT"), QStringLiteral("12.345.678/0001-90")},
    {QStringLiteral("TIPORECURSO"), QStringLiteral("1")},
    {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
    {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},
    {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.11.00")},
    {QStringLiteral("ANO_DOC"), QStringLiteral("2026")},
    {QStringLiteral("DIVIDACONSOLIDADA"), QString()},
    {QStringLiteral("PROCESSO"), QStringLiteral("0012/25")},
    {QStringLiteral("DTREF"), QStringLiteral("15/03/2025")},
    {QStringLiteral("NUMEROATO"), QStringLiteral("Lei 123")},
    {QStringLiteral("ATO_DATA"), QStringLiteral("10/01/2025")},
    {QStringLiteral("TIPO_DOC"), QStringLiteral("3")},
    {QStringLiteral("INSMF"), QStringLiteral("99.887.766")},
    {QStringLiteral("DESFOR_ESTRANGEIRO"), QStringLiteral("ACME LTD")},
};

QString Chave(const TPerfilAno& perfil, int tipo, const char* conta, const std::map<QString, QString>& muda = {})
{
    TModuloGerador::TContextoChave ctx;
    ctx.conta = QString::fromLatin1(conta);
    ctx.fundo = QStringLiteral("1");
    ctx.codigoSicom = QStringLiteral("02");
    ctx.anoAtu = QStringLiteral("2026");
    ctx.mes = QStringLiteral("05");
    ctx.buscarContrato = [](const QString& codigo, const QString& data) -> std::optional<QString> {
        if (codigo == QLatin1String("0012/25") && data == QLatin1String("15.03.2025"))
            return QStringLiteral("77");
        return std::nullopt;
    };
    const auto ler = [&muda](const QString& nome) -> std::optional<QString> {
        if (const auto m = muda.find(nome); m != muda.end())
            return m->second;
        const auto c = kLinha.find(nome);
        return c == kLinha.end() ? std::nullopt : std::optional<QString>(c->second);
    };
    return TModuloGerador::Chave_Conta_Corrente(perfil, tipo, ler, ctx).chave;
}

struct CasoChave {
    const char* nome;
    TMudaPerfil muda;
    int tipo;
    const char* conta;
    const char* chave;
};

// Each rule's two values on 2026's profile.
const std::vector<CasoChave> kChaves = {
    // A patrimonial bank account with its source and CO, or without.
    {"Tipo17PatrimonialSemFonte=true", [](TPerfilAno& p) { p.balanceteTipo17PatrimonialSemFonte = true; }, 17,
     "111110100", "111110100;1;P;0001234;;;"},
    {"Tipo17PatrimonialSemFonte=false", [](TPerfilAno& p) { p.balanceteTipo17PatrimonialSemFonte = false; }, 17,
     "111110100", "111110100;1;P;0001234;1500000;1001;"},
    // A listed account's commitment of the exercise, outside the closing
    // month: without its year (2024's own key keeps it: its golden keys).
    {"Tipo20SemAnoDoExercicio", [](TPerfilAno&) {}, 20, "853310000",
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;;"},
};

TEST(PerfilBalancete, ChaveDeCadaValor)
{
    for (const CasoChave& c : kChaves) {
        SCOPED_TRACE(c.nome);
        TPerfilAno perfil = Perfil2026();
        c.muda(perfil);
        EXPECT_EQ(Chave(perfil, c.tipo, c.conta), QString::fromLatin1(c.chave));
    }
}

// The type-29 detail by each year's table: a consolidated debt of group 22
// (patrimonial) of a foreign creditor, with its contract, the contract's
// date, the law and the law's date, and the creditor (2026); without the
// creditor (2025); only the debt code (2024). A financial balance outside the
// groups of debt takes its source and no contract; the journal's "S" makes
// it a debt of the consolidated debt, and 2024 sends that code as it is.
struct CasoTipo29 {
    const char* ano;
    const TPerfilAno& perfil;
    const char* conta;
    std::map<QString, QString> muda;
    const char* chave;
};

TEST(PerfilBalancete, ChaveTipo29DeCadaAno)
{
    const std::map<QString, QString> financeiro = {{QStringLiteral("ISF"), QStringLiteral("F")}};
    const std::map<QString, QString> marcada = {{QStringLiteral("ISF"), QStringLiteral("F")},
                                                {QStringLiteral("DIVIDACONSOLIDADA"), QStringLiteral(" S ")}};
    const CasoTipo29 casos[] = {
        {"2026", Perfil2026(), "222110000", {}, "222110000;1;P;;1;77;15032025;123;10012025;3;99887766;ACME LTD;"},
        {"2025", Perfil2025(), "222110000", {}, "222110000;1;P;;1;77;15032025;123;10012025;"},
        {"2024", Perfil2024(), "222110000", {}, "222110000;1;P;;1;"},
        {"2026", Perfil2026(), "111110100", financeiro, "111110100;1;F;1500000;2;;;;;3;99887766;ACME LTD;"},
        {"2025", Perfil2025(), "111110100", financeiro, "111110100;1;F;1500000;2;;;;;"},
        {"2024", Perfil2024(), "111110100", financeiro, "111110100;1;F;1500000;2;"},
        {"2025", Perfil2025(), "111110100", marcada, "111110100;1;F;1500000;1;77;15032025;123;10012025;"},
        {"2024", Perfil2024(), "111110100", marcada, "111110100;1;F;1500000;S;"},
    };
    for (const CasoTipo29& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + c.conta + " " + c.chave);
        EXPECT_EQ(Chave(c.perfil, 29, c.conta, c.muda), QString::fromLatin1(c.chave));
    }
}

// ---- the line checks

QByteArray Falta(const char* status, const char* titulo, const char* tipo)
{
    return QByteArray(status) + " | BALANCETE | 1 | " + titulo + " | NÃO INFORMADO. | TIPO CONTA CORRENTE: " + tipo
           + ", CONTA CONTÁBIL: 111110100\n";
}

struct CasoValidacao {
    const char* nome;
    TMudaPerfil muda;
    const char* tipo;
    const char* linha;
    QByteArray log;
    // The year whose module checks the line, on its month of `caso`.
    const char* ano = "2026";
    const char* caso = "fevereiro";
};

const std::vector<CasoValidacao> kValidacoes = {
    // A type-22 line without fund, attribute or bank account: checked by the
    // shared check, not by 2024's own.
    {"Tipo22", [](TPerfilAno&) {}, "22", "111110100;;;;",
     Falta("ADVERTENCIA", "FUNDO", "22") + Falta("ADVERTENCIA", "ATRIBUTO SUPERÁVIT FINANCEIRO", "22")
         + Falta("ADVERTENCIA", "CONTA BANCÁRIA", "22")},
    {"Tipo22 de 2024", [](TPerfilAno&) {}, "22", "111110100;;;;", "", "2024", "exercicio"},
    // A consolidated debt without its contract and law: both required where
    // the year's type-29 detail has them (2025's table), not where it ends
    // with the debt code (2024's).
    {"Tipo29 de 2025", [](TPerfilAno& p) { p.balanceteTipo29 = Perfil2025().balanceteTipo29; }, "29",
     "111110100;1;P; ;1; ; ; ; ;",
     Falta("ERRO", "NÚMERO DO CONTRATO DA DÍVIDA", "29") + Falta("ERRO", "DATA DA ASSINATURA", "29")
         + Falta("ERRO", "NÚMERO DA LEI AUTORIZAÇÃO", "29") + Falta("ERRO", "DATA DA LEI AUTORIZAÇÃO", "29")},
    {"Tipo29 de 2024", [](TPerfilAno& p) { p.balanceteTipo29 = Perfil2024().balanceteTipo29; }, "29",
     "111110100;1;P; ;1; ; ; ; ;", ""},
    // A patrimonial bank account: its source asked for whatever the
    // attribute, or refused.
    {"Tipo17FonteSempre=true sem fonte", [](TPerfilAno& p) { p.balanceteTipo17FonteSempre = true; }, "17",
     "111110100;1;P;0001234; ;;", Falta("ADVERTENCIA", "FONTE DE RECURSOS", "17")},
    {"Tipo17FonteSempre=false sem fonte", [](TPerfilAno& p) { p.balanceteTipo17FonteSempre = false; }, "17",
     "111110100;1;P;0001234; ;;", ""},
    {"Tipo17FonteSempre=true com fonte", [](TPerfilAno& p) { p.balanceteTipo17FonteSempre = true; }, "17",
     "111110100;1;P;0001234;1500000;1001;", ""},
    {"Tipo17FonteSempre=false com fonte", [](TPerfilAno& p) { p.balanceteTipo17FonteSempre = false; }, "17",
     "111110100;1;P;0001234;1500000;1001;",
     "ADVERTENCIA | BALANCETE | 1 | FONTE DE RECURSOS | NÃO DEVE SER INFORMADO | TIPO CONTA CORRENTE: 17, CONTA "
     "CONTÁBIL: 111110100 - RELANÇAR O ROTINA DO MÊS NO DIÁRIO\n"},
};

TEST(PerfilBalancete, ValidacaoDeCadaValor)
{
    for (const CasoValidacao& c : kValidacoes) {
        SCOPED_TRACE(c.nome);
        const TCasoMes mes{.pacote = "BALANCETE", .arquivo = "BALANCETE", .caso = c.caso, .mes = "02"};
        const ExecucaoPeca::TEscreve valida = [&c](TModuloGerador& dm) {
            ASSERT_TRUE(dm.Abrir_Arquivo());
            dm.Validar_Linha_Conta_Corrente(QString::fromLatin1(c.tipo), QString::fromLatin1(c.linha));
            dm.Fechar_Arquivo();
        };
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa_Com_Perfil(*Anos::Ano(QString::fromLatin1(c.ano)), mes, c.muda, &valida);
        EXPECT_EQ(s.log, c.log);
    }
}

// ---- the rebuild and the file, by 2024's module

// The profile the module of the next case is made on.
thread_local TPerfilAno perfilDoCaso;

std::unique_ptr<TdmGERA2024> Modulo(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                    const QString& saida)
{
    return Ano2024::Modulo(g, c, exercicio, saida, &perfilDoCaso);
}

struct PerfilBalanceteSaldos : TBalanceteTeste<TdmGERA2024> {
    PerfilBalanceteSaldos() : TBalanceteTeste(Ano2024::kAno, &Modulo, &Instala_PCASP) { perfilDoCaso = Perfil2024(); }
};

// January's rows of the city hall: by the shared account list the account
// of opening balances alone (411110100, month 00 only) opens and closes at
// zero, as an account row's closing is its opening plus its movement; by
// 2025's own list of its month alone it is not listed; every other row is
// the same.
TEST_F(PerfilBalanceteSaldos, ContasJaneiroDeCadaForma)
{
    const QString abertura = QStringLiteral("411110100 | 00 | 411110100;00000000; | 0.00 | 0.00 | 0.00 | 0.00");
    perfilDoCaso.balanceteContasJaneiro = {};
    Reconstroi("01");
    QStringList comAbertura = SaldosBalancete::Linhas(1, 1, 2024);
    EXPECT_TRUE(comAbertura.contains(abertura));
    perfilDoCaso.balanceteContasJaneiro = Perfil2025().balanceteContasJaneiro;
    ASSERT_FALSE(perfilDoCaso.balanceteContasJaneiro.isEmpty());
    Reconstroi("01");
    comAbertura.removeAll(abertura);
    EXPECT_EQ(SaldosBalancete::Linhas(1, 1, 2024), comAbertura);
    EXPECT_FALSE(comAbertura.isEmpty());
}

// A second opening entry of January on the "F" detail of 111110100 (400
// of IE "0" besides the 1000 of IE "1"): added up, the detail opens at
// 1400; replacing, at one of the two, the other one lost; the account's row
// is the chart's either way.
TEST_F(PerfilBalanceteSaldos, JaneiroSomaAberturasDeCadaValor)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) "
                                             "VALUES (1, '111110100', '2024-01-01', '0', 400, 0, 'F')")});
    const auto detalheF = [](const char* inicial, const char* final) {
        return QStringLiteral("111110100 | 15 | 111110100;00000000;F; | ") + QString::fromLatin1(inicial)
               + QStringLiteral(" | 300.00 | 200.00 | ") + QString::fromLatin1(final);
    };
    perfilDoCaso.balanceteJaneiroSomaAberturas = true;
    Reconstroi("01");
    EXPECT_TRUE(SaldosBalancete::Linhas(1, 1, 2024).contains(detalheF("1400.00", "1500.00")));
    perfilDoCaso.balanceteJaneiroSomaAberturas = false;
    Reconstroi("01");
    const QStringList linhas = SaldosBalancete::Linhas(1, 1, 2024);
    EXPECT_TRUE(linhas.contains(detalheF("1000.00", "1100.00")) || linhas.contains(detalheF("400.00", "500.00")))
        << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("111110100 | 00 | 111110100;00000000; | 1000.00 | 500.00 | 200.00 | 1300.00")));
}

// January's event run is of version 2850: current for 2024's events
// (2850 or above), outdated for 2025's (3006 or above), as each year's
// advice names its version.
TEST_F(PerfilBalanceteSaldos, EventosDesdeDeCadaAno)
{
    const auto desatualizado = [](const char* versao) {
        return QStringLiteral("ERRO | BALANCETE | Diário/Razão: lançado mês com eventos desatualizado! | Atualizar os "
                              "Eventos Contábeis (%1 ou superior) e relançar o mês 01 no Diário/Razão!")
            .arg(QString::fromLatin1(versao));
    };
    for (const auto& [ano, perfil, atual] : {std::tuple{"2024", &Perfil2024, true}, std::tuple{"2025", &Perfil2025, false}}) {
        SCOPED_TRACE(ano);
        perfilDoCaso.balanceteEventosDesde = perfil().balanceteEventosDesde;
        Prepara("01");
        dm->Escrever_Arquivo(TdmGERA2024::tBALANCETE, QStringLiteral("BALANCETE"));
        bool algum = false;
        for (const QString& l : Log())
            algum = algum || l.contains(QStringLiteral("eventos desatualizado"));
        EXPECT_EQ(algum, !atual) << Log().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Log().contains(desatualizado(atual ? "2850" : "3006")), !atual)
            << Log().join(QLatin1Char('\n')).toStdString();
    }
}

// Without the events' check no version is asked for: nothing is logged of
// them, even where the version above 3005 is missing.
TEST_F(PerfilBalanceteSaldos, VerificaEventosDeCadaValor)
{
    for (const bool verifica : {true, false}) {
        SCOPED_TRACE(verifica);
        perfilDoCaso.balanceteEventosDesde = QStringLiteral("3006");
        perfilDoCaso.balanceteVerificaEventos = verifica;
        Prepara("01");
        dm->Escrever_Arquivo(TdmGERA2024::tBALANCETE, QStringLiteral("BALANCETE"));
        bool algum = false;
        for (const QString& l : Log())
            algum = algum || l.contains(QStringLiteral("eventos desatualizado"));
        EXPECT_EQ(algum, verifica) << Log().join(QLatin1Char('\n')).toStdString();
    }
}

// A transfer account with a transfer revenue lacking its transfer record:
// the duodécimo reported at the account, or never looked at.
TEST_F(PerfilBalanceteSaldos, DuodecimoTipo24DeCadaValor)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('351120900', '(24)', 'A')"),
                  QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                                 "VALUES (1, '351120900', '01', 0, 0, 0, 0)"),
                  QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (930, 930, 1, '323710000')"),
                  QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                                 "VALUES (9001, 930, 930, '2024-01-10', 1000, 'REPASSE JANEIRO')")});
    for (const bool verifica : {true, false}) {
        SCOPED_TRACE(verifica);
        perfilDoCaso.balanceteDuodecimoTipo24 = verifica;
        Reconstroi("01");
        bool algum = false;
        for (const QString& l : Log())
            algum = algum || l.contains(QStringLiteral("Duodécimo Inconsistente"));
        EXPECT_EQ(algum, verifica) << Log().join(QLatin1Char('\n')).toStdString();
    }
}

// January's file: the zero final balance of 111120100, which the court
// chart calls a credit one, takes the chart's "C", or the "D" of its first
// digit; its opening, zero too, is by its first digit either way.
TEST_F(PerfilBalanceteSaldos, NaturezaPeloPlanoDeCadaValor)
{
    for (const bool plano : {true, false}) {
        SCOPED_TRACE(plano);
        perfilDoCaso.balanceteNaturezaPeloPlano = plano;
        Prepara("01");
        dm->Escrever_Arquivo(TdmGERA2024::tBALANCETE, QStringLiteral("BALANCETE"));
        QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray linha = QByteArray("10;111120100;00000000;0,00;D;50,00;50,00;0,00;") + (plano ? "C" : "D")
                                 + ";\r\n";
        EXPECT_TRUE(f.readAll().contains(linha)) << linha.toStdString();
    }
}

// The closing month of a budget account of type 11 (522110101, December's
// final 1000, months 13 and 14 of 300 - 100 and 0 - 50) and of its
// allocation (December's closing entries 300 - 100 and 0 - 50): their net
// on one side, 150 of debit and, per row, 200 of debit and 50 of credit; or
// the debits and credits apart; 1150 either way.
TEST_F(PerfilBalanceteSaldos, EncerramentoLiquidoDeCadaValor)
{
    QStringList comandos = {
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('522110101', '(11)', 'A')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO) VALUES ('020105')"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '522110101', '12', 1000, 0, 0, 1000)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '522110101', '13', 0, 300, 100, 0)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '522110101', '14', 0, 0, 50, 0)"),
        QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                       "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, 2024, '522110101', '00', "
                       "'522110101;00000000;', 1000, 0, 0, 1000)"),
    };
    for (const char* ie : {"'30', 300, 100", "'31', 0, 50"})
        comandos << QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CDCATEC, CODLO, CDFUNCAO, "
                                   "CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (1, "
                                   "'522110101', '2024-12-31', %1, '3.1.90.01.01', '020105', '04', '122', '0001', "
                                   "'2001', '1', '500', '000')")
                        .arg(QString::fromLatin1(ie));
    inst.Executa(inst.Ano(), comandos);
    for (const bool liquido : {true, false}) {
        SCOPED_TRACE(liquido);
        perfilDoCaso.balanceteEncerramentoLiquido = liquido;
        Reconstroi("13");
        QStringList conta;
        for (const QString& l : SaldosBalancete::Linhas(1, 13, 2024))
            if (l.startsWith(QLatin1String("522110101 | ")))
                conta << l.section(QStringLiteral(" | "), 1, 1) + QStringLiteral(" | ") + l.section(QStringLiteral(" | "), 4);
        EXPECT_EQ(conta, liquido ? (QStringList{QStringLiteral("00 | 150.00 | 0.00 | 1150.00"),
                                                QStringLiteral("11 | 200.00 | 50.00 | 150.00")})
                                 : (QStringList{QStringLiteral("00 | 300.00 | 150.00 | 1150.00"),
                                                QStringLiteral("11 | 300.00 | 150.00 | 150.00")}));
    }
}

// ---- the value each year takes

// The profiles are asked for in the test, not while the program starts:
// a year's tables may not be made yet then.
struct ValorAno {
    const char* ano;
    const TPerfilAno& (*perfil)();
    // January's account list the shared one (with the opening balances alone).
    bool janeiroComAbertura;
    const char* eventosDesde;
    bool tipo17PatrimonialSemFonte;
    bool verificaEventos;
    bool duodecimoTipo24;
    bool tipo17FonteSempre;
    bool janeiroSomaAberturas = true;
    bool naturezaPeloPlano = true;
    bool encerramentoLiquido = false;
};

const ValorAno kValoresAnos[] = {
    {"2026", &Perfil2026, true, "3006", true, true, true, false},
    {"2025", &Perfil2025, false, "3006", true, true, true, false},
    {"2024", &Perfil2024, true, "2850", false, true, true, false},
    // 2023 checks neither the events nor the duodécimo, and asks the type-17
    // source always, as 2022 does: each value has its case above.
    {"2023", &Perfil2023, true, "", true, false, false, true},
    // 2022 replaces a detail's opening by each opening entry of January.
    {"2022", &Perfil2022, true, "", false, false, false, true, false},
    // 2021 also takes a zero final balance's nature by the first digit and
    // nets the closing month's budget movement, as 2020's layout does.
    {"2021", &Perfil2021, true, "", false, false, false, true, false, false, true},
};

TEST(PerfilBalancete, ValorDeCadaAno)
{
    for (const ValorAno& a : kValoresAnos) {
        SCOPED_TRACE(a.ano);
        const TPerfilAno& p = a.perfil();
        EXPECT_EQ(p.balanceteContasJaneiro.isEmpty(), a.janeiroComAbertura);
        EXPECT_EQ(p.balanceteEventosDesde, QString::fromLatin1(a.eventosDesde));
        EXPECT_EQ(p.balanceteTipo17PatrimonialSemFonte, a.tipo17PatrimonialSemFonte);
        EXPECT_EQ(p.balanceteVerificaEventos, a.verificaEventos);
        EXPECT_EQ(p.balanceteDuodecimoTipo24, a.duodecimoTipo24);
        EXPECT_EQ(p.balanceteTipo17FonteSempre, a.tipo17FonteSempre);
        EXPECT_EQ(p.balanceteJaneiroSomaAberturas, a.janeiroSomaAberturas);
        EXPECT_EQ(p.balanceteNaturezaPeloPlano, a.naturezaPeloPlano);
        EXPECT_EQ(p.balanceteEncerramentoLiquido, a.encerramentoLiquido);
    }
}

} // namespace PerfilBalancete_
