// The adhesion file's rules, each value on a month of 2025 that takes its
// path: the adhesions of submission 110 (11001 by batch at the lowest price,
// 11011 by the largest discount, 11021 with a fee), the same with their
// criteria in small letters (the batch and discount tests, which both years
// make on the text as stored), the same with an item whose court code is
// blank (each year's item code), and the older control's sequence 120. The piece runs with the
// records the years share (10 to 14) and records 20 to 40 cut to their
// leading fields (record type, registration type, body, unit, consortium
// unit, number, exercise, batch, item, and for 30 and 40 the percentage):
// the expected lines are the golden files' so cut, the expected log rows
// theirs without the line they name.
#include "generators/common/arquivos/EDITAL/REGADESAO/AdesaoEdital.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

#include <QFile>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace RegrasREGADESAOTest_ {

namespace A = Adesao;

const TCasoMes kAdesao{.pacote = "EDITAL", .arquivo = "REGADESAO", .caso = "adesao", .mes = "05", .remessa = "110"};
const TCasoMes kCriterios{
    .pacote = "EDITAL", .arquivo = "REGADESAO", .caso = "criterios", .mes = "05", .remessa = "110"};
const TCasoMes kControleAntigo{
    .pacote = "EDITAL", .arquivo = "REGADESAO", .caso = "controle_antigo", .mes = "05", .remessa = "120"};

// 2025's and 2026's item codes.
const A::TAno k2025{.codItem = QStringLiteral("COALESCE(NULLIF(CE.CADPROTCE, ''), CE.CADPRO)")};
const A::TAno k2026{.codItem = QStringLiteral("COALESCE(CE.CADPROTCE, CE.CADPRO)")};

#define CAMPO(n, t, w, m) {.nome = n, .tipo = t, .tamanho = w, .valor = Membro<&A::TValores::m>}

const A::TTabela& Cabeca20()
{
    static const A::TTabela t = {
        CAMPO("tipoRegistro", u"TF", 2, registro),         CAMPO("tipoCadastro", u"TF", 1, tipoCadastro),
        CAMPO("codOrgaoResp", u"TF", 3, orgao),            CAMPO("codUnidadeSubResp", u"ST", 8, unidade),
        CAMPO("codUnidadeSubRespEstadual", u"ST", 4, unidadeConsorcio),
        CAMPO("nroProcessoAdesao", u"ST", 16, nroProcesso), CAMPO("exercicioAdesao", u"ST", 4, exercicio),
        CAMPO("nroLote", u"ST", 4, lote),                  CAMPO("codItem", u"ST", 15, codItem),
    };
    return t;
}

const A::TTabela& Cabeca30()
{
    static const A::TTabela t = [] {
        A::TTabela c = Cabeca20();
        c.push_back(CAMPO("percentual", u"VL", 6, percentual));
        return c;
    }();
    return t;
}

#undef CAMPO

// The year's values with the cut tables; the run goes on the older control
// when `antigo`, after the statements `sql`, with the entity's procurement
// body and unit the golden runs bind.
ExecucaoPeca::TEscreve Peca(A::TAno ano, bool antigo, const std::vector<const char*>& sql)
{
    return [=](TModuloGerador& dm) {
        if (antigo)
            dm.FUsarControleNovoEdital = false;
        dm.CodOrgao_Resplic = QStringLiteral("03");
        dm.CodUnid_Resplic = QStringLiteral("03001");
        for (const char* s : sql)
            DM->Conexao.ExecSQL(QString::fromLatin1(s));
        A::TAno a = ano;
        a.tabelas = {.registro10 = &A::Tabela10(),
                     .registro11 = &A::Tabela11(),
                     .registro12 = &A::Tabela12(),
                     .registro13 = &A::Tabela13(),
                     .registro14 = &A::Tabela14(),
                     .registro20 = &Cabeca20(),
                     .registro30ou40 = &Cabeca30()};
        A::Gerar(dm, a);
    };
}

// A golden file of 2025's case: its lines, records 20 on cut as the piece's.
QStringList Linhas_Golden(const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(*Anos::Ano(QStringLiteral("2025")), caso) + QStringLiteral(".CSV"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QStringList linhas;
    for (const QString& linha : ExecucaoPeca::Linhas(f.readAll())) {
        const QStringList campos = linha.split(QLatin1Char(';'));
        const int registro = campos.first().toInt();
        if (registro < 20)
            linhas << linha;
        else
            linhas << QStringList(campos.mid(0, registro == 20 ? 9 : 10)).join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return linhas;
}

// The log rows without the line each names.
QByteArrayList Sem_Linha(const QByteArrayList& log)
{
    QByteArrayList r;
    for (const QByteArray& l : log) {
        QByteArrayList campos = l.split('|');
        if (campos.size() > 2)
            campos.removeAt(2);
        r << campos.join('|');
    }
    return r;
}

QByteArrayList Log_Golden(const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(*Anos::Ano(QStringLiteral("2025")), caso) + QStringLiteral(".log"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return Sem_Linha(ExecucaoAno::Linhas(f.readAll()));
}

QStringList Trocado(QStringList linhas, const QString& de, const QString& para)
{
    for (QString& l : linhas)
        l.replace(de, para);
    return linhas;
}

QStringList Com(QStringList linhas, qsizetype antes, const QString& linha)
{
    linhas.insert(antes, linha);
    return linhas;
}

A::TAno Com(A::TAno a, void (*muda)(A::TAno&))
{
    muda(a);
    return a;
}

// 11001's item 070.001.001 with a blank court code: the item's own code
// stands for it only where a blank one is no code.
const char* const kCodigoEmBranco = "UPDATE CADEST SET CADPROTCE = '' WHERE PK_CADEST = 11001";
// 11011's item discounted a second time, by a smaller percentage.
const std::vector<const char*> kSegundoDesconto = {
    "INSERT INTO CADPRO_FINAL (PK_CADPRO_FINAL, DB, STATUS, PERCF) VALUES (11012, 1, 'C', 5)",
    "INSERT INTO CADPRO (PK_CADPRO, DB, NUMLIC, CADPRO, CODIF, SUBEM, STATUS, VAUN1, QUAN1, QTDADT, FK_CADEST, "
    "FK_PROLIC, FK_CADPROLIC_DETALHE, FK_CADPRO_FINAL) VALUES (11012, 1, 11011, '070.001.002', 503, 1, 'C', 358.75, "
    "8, 4, 11002, 11011, 11011, 11012)"};

struct Caso {
    const char* nome;
    TCasoMes mes;
    A::TAno ano;
    bool antigo;
    std::vector<const char*> sql;
    QStringList linhas;
    QByteArrayList log;
};

std::vector<Caso> Casos()
{
    const QStringList adesao = Linhas_Golden(kAdesao);
    const QStringList criterios = Linhas_Golden(kCriterios);
    const QByteArrayList log = Log_Golden(kAdesao);
    const QString desconto = QStringLiteral("30;1;003;03001; ;000022;2025; ;88001;12,50;");
    const auto codItem2026 = [](A::TAno& a) { a.codItem = k2026.codItem; };
    QByteArrayList semCodigo = log;
    semCodigo.insert(5, "ERRO | REGADESAO | (20) CÓDIGO DO ITEM | NÃO INFORMADO. | ");
    return {
        // "global" and "Maior desconto" as stored: no batch process, no
        // record 30, in either year (its item codes not blank).
        {"global e desconto como gravados (2025)", kCriterios, k2025, false, {}, criterios, log},
        {"global e desconto como gravados (2026)", kCriterios, k2026, false, {}, criterios, log},
        {"codItem=NULLIF", kAdesao, k2025, false, {kCodigoEmBranco}, adesao, log},
        {"codItem=COALESCE", kAdesao, Com(k2025, codItem2026), false, {kCodigoEmBranco},
         Trocado(adesao, QStringLiteral(";070001001;"), QStringLiteral("; ;")), semCodigo},
        // Two discounts of one item, the smaller first (both years' order).
        {"descontos pelo percentual", kAdesao, k2025, false, kSegundoDesconto,
         Com(adesao, adesao.indexOf(desconto), QStringLiteral("30;1;003;03001; ;000022;2025; ;88001;5,00;")), log},
        // 2025's older control's sequence 120 by the process's own types
        // (the rectified 11001 registered again), where 2025's run goes
        // without the new control; on the new control, which has no
        // submission 120, the empty record.
        {"controle antigo de 2025", kControleAntigo, k2025, true, {}, Linhas_Golden(kControleAntigo),
         Log_Golden(kControleAntigo)},
        {"controle novo", kControleAntigo, k2025, false, {}, {QStringLiteral("99;")}, {}},
    };
}

TEST(RegrasREGADESAO, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        const ExecucaoPeca::TEscreve escreve = Peca(c.ano, c.antigo, c.sql);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, escreve);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(Sem_Linha(ExecucaoAno::Linhas(s.log)), c.log);
    }
}

} // namespace RegrasREGADESAOTest_
