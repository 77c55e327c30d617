// The opening file's rules, each value on a month of 2025 or 2026 that takes
// its path: the new control's submission 1 of 2025 (104 a rectified
// annulment, works outside the municipality's range), the chamber's closed
// process of 2026, 2025's submission 30 without the documents' link, its
// older control's sequence 1 and its revocation on the older control. The
// piece runs with record 10 cut to the fields the rules touch (type, body,
// unit, exercise, process number) and, but where a case is about them,
// without the documents: the expected lines are the golden files' with
// record 10 so cut, the expected log rows theirs without the documents'.
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"

#include "generators/2025/TdmGERA2025.h"
#include "generators/2026/TdmGERA2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include "checks/InstalaVerificacoes.h"
#include "checks/IntervaloCoordenada.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "platform/db/TFDConnection.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace RegrasABERLICTest_ {

namespace A = Abertura;

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";
const char* const kOndeLink2025 = "INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS";
const char* const kOndeLink2026 = "INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS";

const TCasoMes kRemessa{.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "remessa", .mes = "05", .linkEdital = kLink};
const TCasoMes kSemLink{
    .pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "verificacoes", .mes = "05", .remessa = "30", .linkEdital = "  "};
const TCasoMes kControleAntigo{
    .pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "controle_antigo", .mes = "05", .linkEdital = kLink};
const TCasoMes kRevogacao{
    .pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "revogacao", .mes = "05", .linkEdital = kLink};
const TCasoMes kCamaraFechada{.pacote = "EDITAL",
                              .arquivo = "ABERLIC",
                              .caso = "selecao_vazia",
                              .mes = "05",
                              .entidade = 2,
                              .tipoOrgao = "01",
                              .remessa = "30",
                              .linkEdital = kLink};

// Record 10 cut to type, body, unit, exercise and process number.
const A::TTabela& Registro10()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::processo>},
    };
    return t;
}

// The process's own type on the older control, the control row's on the new
// one (an annulment listed), as both years take them unforced.
QString Tipo_Cadastro(TModuloGerador& dm, TClientDataSet& cds)
{
    return dm.Controle_Edital_Antigo() ? CamposCds::campo(cds, "TIPOCADASTRO") : dm.Tipo_Cadastro_Edital(true);
}

void Sem_Documentos(TModuloGerador&, const A::TProcesso&, const QString&, const QDate&, QString&) {}

// The coordinate ranges come from the rule checks as the program installs them.
struct Verificacoes {
    Verificacoes() { Instala_Verificacoes_Cadastro(); }
    ~Verificacoes()
    {
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
    }
};

// 2025's values, the cut record 10, no documents; `muda` changes them. The
// run goes on the older control when `antigo`, after the statements `sql`;
// the documents saved, by name and content, in `documentos`.
struct TPeca {
    std::function<void(A::TRegras&)> muda = [](A::TRegras&) {};
    bool antigo = false;
    std::vector<const char*> sql = {};
};

ExecucaoPeca::TEscreve Peca(const TPeca& peca, QStringList* documentos = nullptr)
{
    return [=](TModuloGerador& dm) {
        if (peca.antigo)
            dm.FUsarControleNovoEdital = false;
        for (const char* sql : peca.sql)
            DM->Conexao.ExecSQL(QString::fromLatin1(sql));
        A::TRegras r{.obras = &dm.CdsAux5,
                     .ondeLink = kOndeLink2025,
                     .registro10 = &Registro10(),
                     .tipoCadastro = &Tipo_Cadastro,
                     .documentos = &Sem_Documentos};
        peca.muda(r);
        QString ultimo;
        std::shared_ptr<void> verificacoes;
        A::Gera(dm, r, ultimo, verificacoes);
        if (documentos)
            for (const QString& nome : QDir(dm.PathDOCS).entryList(QDir::Files, QDir::Name)) {
                QFile f(dm.PathDOCS + nome);
                *documentos << nome + QLatin1Char('=')
                                   + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            }
    };
}

// A golden file of the year's case: its lines, record 10 cut as the piece's.
QStringList Linhas_Golden(const TAnoTeste& ano, const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(ano, caso) + QStringLiteral(".CSV"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QStringList linhas;
    for (const QString& linha : ExecucaoPeca::Linhas(f.readAll())) {
        if (!linha.startsWith(QLatin1String("10;"))) {
            linhas << linha;
            continue;
        }
        const QStringList campos = linha.split(QLatin1Char(';'));
        QString cortada;
        for (const int i : {0, 1, 2, 3, 5, 6})
            cortada += campos.value(i) + QLatin1Char(';');
        linhas << cortada;
    }
    return linhas;
}

// Its log rows without the documents'.
QByteArrayList Log_Golden(const TAnoTeste& ano, const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(ano, caso) + QStringLiteral(".log"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QByteArrayList linhas;
    for (const QByteArray& linha : ExecucaoAno::Linhas(f.readAll()))
        if (!linha.contains("| (DOCUMENTO) "))
            linhas << linha;
    return linhas;
}

QByteArray Orfao(const char* processo)
{
    return QByteArray("ERRO | ABERLIC | 0 | PROCESSO NÃO RELACIONADO NO REGISTRO 10 |  PROCESSO: ") + processo
           + " EXISTE NA REMESSA E NÃO CONSTA NO ARQUIVO | VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE";
}

// The lines without those of the process numbered `processo` (the sixth
// field of record 10 cut and of the detail records).
QStringList Sem_Processo(const QStringList& linhas, const QString& processo)
{
    QStringList r;
    for (const QString& l : linhas)
        if (l.split(QLatin1Char(';')).value(5) != processo)
            r << l;
    EXPECT_LT(r.size(), linhas.size()) << processo.toStdString();
    return r;
}

QStringList Registros10(const QStringList& linhas)
{
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(QLatin1String("10;")))
            r << l;
    return r;
}

QByteArrayList Trocado(QByteArrayList linhas, const QByteArray& de, const QByteArray& para)
{
    for (QByteArray& l : linhas)
        l.replace(de, para);
    return linhas;
}

struct Caso {
    const char* nome;
    const TAnoTeste* fixtura;
    TCasoMes mes;
    TPeca peca;
    QStringList linhas;
    // The whole log, or rows it must and must not hold.
    std::optional<QByteArrayList> log;
    QByteArrayList com{}, sem{};
};

const TAnoTeste& Ano(const char* ano)
{
    return *Anos::Ano(QString::fromLatin1(ano));
}

std::vector<Caso> Casos()
{
    const TAnoTeste& a2025 = Ano("2025");
    const TAnoTeste& a2026 = Ano("2026");
    const QStringList remessa = Linhas_Golden(a2025, kRemessa);
    const QByteArrayList logRemessa = Log_Golden(a2025, kRemessa);
    const QByteArrayList logSemLink = Log_Golden(a2025, kSemLink);
    // 2026's own conditions of the record-10 selection.
    const auto comSelecao = [](A::TRegras& r) {
        r.condicoes10 = QStringLiteral("AND CL.COMP NOT IN ('4', '7') "
                                       "AND (NOT (TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '3' "
                                       "OR TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '4') "
                                       "OR (CL.HOUVE_RETIF IS NOT NULL AND CL.HOUVE_RETIF <> 'S')) ");
    };
    return {
        // 2025's selection takes the rectified annulment 104; the range
        // check of works 31 logs its coordinates.
        {"condicoes10 de 2025 (nenhuma)", &a2025, kRemessa, {}, remessa, logRemessa},
        {"condicoes10 de 2026", &a2025, kRemessa, {.muda = comSelecao},
         Sem_Processo(remessa, QStringLiteral("10")), std::nullopt, {Orfao("000010/25")}},
        // The chamber's process of COMP 7.
        {"condicoes10 de 2026 (COMP 7)", &a2026, kCamaraFechada, {.muda = comSelecao},
         Linhas_Golden(a2026, kCamaraFechada), Log_Golden(a2026, kCamaraFechada)},
        // Selected, its record 10 has nothing to check.
        {"condicoes10 de 2025 (COMP 7)", &a2026, kCamaraFechada, {},
         {QStringLiteral("10;1;002;02001;2026;91;")}, QByteArrayList{}},
        {"ondeLink 2025", &a2025, kSemLink, {}, Linhas_Golden(a2025, kSemLink), logSemLink},
        {"ondeLink 2026", &a2025, kSemLink, {.muda = [](A::TRegras& r) { r.ondeLink = kOndeLink2026; }},
         Linhas_Golden(a2025, kSemLink), Trocado(logSemLink, kOndeLink2025, kOndeLink2026)},
        // 4003, an adhesion of 2023 with its tender, listed in the
        // submission: not selected.
        {"carona",
         &a2025,
         kRemessa,
         {.sql = {"INSERT INTO CADLICITACAO (PK_CADLICITACAO, DB, FK_CADLIC, NUMLIC) VALUES (4003, 1, 4003, 4003)",
                  "INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                  "PACOTE, FASE_PACOTE, REABERTURA_FASE, DATA_PACOTE, CADLIC_NUMLIC, CADLIC_PROCLIC) VALUES (4003, 1, "
                  "1, 'EDITAL', 1, 'PUBLICACAO', 'N', '2025-04-30 10:00:00', 4003, '000006/23')"}},
         remessa,
         std::nullopt,
         {Orfao("000006/23"), Orfao("000005/23")}},
        // A process without exercise is left out by the adhesion rule, so
        // no year's body of such a process is ever asked for.
        {"sem exercicio", &a2025, kRemessa, {.sql = {"UPDATE CADLIC SET ANO = NULL WHERE PK_CADLIC = 101"}},
         Sem_Processo(remessa, QStringLiteral("7")), std::nullopt, {Orfao("000007/25")}},
        // 2025's run without the new control, which has no submission of
        // it: 2025's older control is read without a probe of the new.
        {"controle antigo de 2025", &a2025, kControleAntigo,
         {.antigo = true, .sql = {"DELETE FROM GAVRO_CTRL_PROCESSO"}}, Linhas_Golden(a2025, kControleAntigo),
         Log_Golden(a2025, kControleAntigo)},
        // The same month on the new control: its submission 1 of
        // licitacoes.sql, without items.
        {"controle novo", &a2025, kControleAntigo, {}, Registros10(remessa), std::nullopt, {},
         {Orfao("000024/25")}},
    };
}

TEST(RegrasABERLIC, CadaValorDeCadaRegra)
{
    const Verificacoes v;
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        const ExecucaoPeca::TEscreve escreve = Peca(c.peca);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(*c.fixtura, c.mes, escreve);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        const QByteArrayList log = ExecucaoAno::Linhas(s.log);
        if (c.log)
            EXPECT_EQ(log, *c.log);
        for (const QByteArray& linha : c.com)
            EXPECT_TRUE(log.contains(linha)) << linha.toStdString();
        for (const QByteArray& linha : c.sem)
            EXPECT_FALSE(log.contains(linha)) << linha.toStdString();
    }
}

// The older control is 2025's own, read where its run goes without the new
// one; 2026 has none and reads the new one whatever the run asks.
TEST(RegrasABERLIC, ControleAntigoDeCadaAno)
{
    TdmGERA2025 de2025;
    TdmGERA2026 de2026;
    for (const bool novo : {true, false}) {
        SCOPED_TRACE(novo);
        de2025.FUsarControleNovoEdital = novo;
        de2026.FUsarControleNovoEdital = novo;
        EXPECT_EQ(de2025.Controle_Edital_Antigo(), !novo);
        EXPECT_FALSE(de2026.Controle_Edital_Antigo());
    }
}

// Both years take one adhesion rule.
TEST(RegrasABERLIC, CaronaDosDoisAnos)
{
    EXPECT_EQ(TdmGERA2025::SQL_Regra_Carona(), TdmGERA2026::SQL_Regra_Carona());
}

// The documents step of each year on 2025's revocation 3531: 2026's
// (Documentos) sends the notice of any type but a rectification; 2025's own
// sends the revocation term alone, named by its prefix, the municipality,
// body, unit, exercise and process number.
TEST(RegrasABERLIC, DocumentosDeCadaAno)
{
    const TAnoTeste& a2025 = Ano("2025");
    QStringList de2026;
    const ExecucaoAno::TSaida s2026 = ExecucaoPeca::Executa(
        a2025, kRevogacao,
        Peca({.muda = [](A::TRegras& r) { r.documentos = &A::Documentos; }, .antigo = true}, &de2026));
    ASSERT_TRUE(s2026.existe);
    EXPECT_EQ(ExecucaoPeca::Linhas(s2026.arquivo), QStringList{QStringLiteral("10;4;002;02001;2025;31;")});
    EXPECT_EQ(de2026, QStringList{QStringLiteral("EDITAL_01338_02_02001_2025_31.PDF=EDITAL 3531")});

    QStringList de2025;
    const ExecucaoAno::TSaida s2025 = ExecucaoPeca::Executa(a2025, kRevogacao, [&de2025](TModuloGerador& dm) {
        dm.FUsarControleNovoEdital = false;
        dynamic_cast<TdmGERA2025&>(dm).GeraEDITAL_ABERLIC();
        for (const QString& nome : QDir(dm.PathDOCS).entryList(QDir::Files, QDir::Name)) {
            QFile f(dm.PathDOCS + nome);
            de2025 << nome + QLatin1Char('=')
                          + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
    });
    ASSERT_TRUE(s2025.existe);
    EXPECT_TRUE(ExecucaoPeca::Linhas(s2025.arquivo).value(0).startsWith(QLatin1String("10;4;002;02001; ;2025;31;")));
    EXPECT_EQ(de2025, QStringList{QStringLiteral("EDITAL_REVOGACAO_01338_02_02001_2025_31.PDF=REVOGACAO 3531")});
    EXPECT_FALSE(s2025.log.contains("(DOCUMENTO)")) << s2025.log.toStdString();
}

} // namespace RegrasABERLICTest_
