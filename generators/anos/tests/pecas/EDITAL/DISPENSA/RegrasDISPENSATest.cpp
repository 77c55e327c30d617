// The exemption file's rules, each value on a month of 2025 that takes its
// path: the new control's submission 1 without the documents' link, and the
// older control's sequence 130 (12005 a rectified annulment, sent with its
// term alone). The piece runs with the records the years share (10 to 14)
// and the others (15, 16, 20, 30) cut to their leading fields (record type,
// body, unit, consortium unit, exercise, number, kind of process): the
// expected lines are the golden files' so cut, the expected log rows
// theirs.
#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QFile>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace RegrasDISPENSATest_ {

namespace D = Dispensa;

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";
const char* const kOndeLink2025 = "INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS";
const char* const kOndeLink2026 = "INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS";

const TCasoMes kSemLink{.pacote = "EDITAL", .arquivo = "DISPENSA", .caso = "sem_link", .mes = "05"};
const TCasoMes kControleAntigo{.pacote = "EDITAL",
                               .arquivo = "DISPENSA",
                               .caso = "controle_antigo",
                               .mes = "05",
                               .remessa = "130",
                               .linkEdital = kLink};

// The leading fields every record of the file starts with.
const D::TTabela& Cabeca()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual",
         .tipo = u"ST",
         .tamanho = 4,
         .valor = Membro<&D::TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
    };
    return t;
}

// 2025's values with the cut tables; `muda` changes them. The run goes on
// the older control when `antigo`.
ExecucaoPeca::TEscreve Peca(const std::function<void(D::TAno&)>& muda, bool antigo)
{
    return [=](TModuloGerador& dm) {
        if (antigo)
            dm.FUsarControleNovoEdital = false;
        D::TAno a{.ondeLink = kOndeLink2025,
                  .tabelas = {.registro10 = &D::Tabela10(),
                              .registro11 = &D::Tabela11(),
                              .registro12 = &D::Tabela12(),
                              .registro13 = &D::Tabela13(),
                              .registro14 = &D::Tabela14(),
                              .registro15 = &Cabeca(),
                              .registro16 = &Cabeca(),
                              .registro20 = &Cabeca(),
                              .registro30ou40 = &Cabeca()}};
        muda(a);
        D::Gerar(dm, a);
    };
}

// A golden file of 2025's case: its lines, records 15 on cut as the piece's.
QStringList Linhas_Golden(const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(*Anos::Ano(QStringLiteral("2025")), caso) + QStringLiteral(".CSV"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QStringList linhas;
    for (const QString& linha : ExecucaoPeca::Linhas(f.readAll())) {
        const QStringList campos = linha.split(QLatin1Char(';'));
        if (campos.first().toInt() < 15) {
            linhas << linha;
            continue;
        }
        linhas << QStringList(campos.mid(0, 7)).join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return linhas;
}

QByteArrayList Log_Golden(const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(*Anos::Ano(QStringLiteral("2025")), caso) + QStringLiteral(".log"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return ExecucaoAno::Linhas(f.readAll());
}

// The lines without those of the process numbered `processo` (record 10's
// seventh field, the others' sixth).
QStringList Sem_Processo(const QStringList& linhas, const QString& processo)
{
    QStringList r;
    for (const QString& l : linhas) {
        const QStringList campos = l.split(QLatin1Char(';'));
        if (campos.value(campos.first() == QLatin1String("10") ? 6 : 5) != processo)
            r << l;
    }
    EXPECT_LT(r.size(), linhas.size()) << processo.toStdString();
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
    TCasoMes mes;
    std::function<void(D::TAno&)> muda;
    bool antigo;
    QStringList linhas;
    QByteArrayList log;
};

std::vector<Caso> Casos()
{
    const auto nada = [](D::TAno&) {};
    const QStringList antigo = Linhas_Golden(kControleAntigo);
    return {
        // The new control: every process an initial registration (121, a
        // rectified one, with its description of the change).
        {"ondeLink 2025", kSemLink, nada, false, Linhas_Golden(kSemLink), Log_Golden(kSemLink)},
        {"ondeLink 2026", kSemLink, [](D::TAno& a) { a.ondeLink = kOndeLink2026; }, false,
         Linhas_Golden(kSemLink), Trocado(Log_Golden(kSemLink), kOndeLink2025, kOndeLink2026)},
        // 12005, an annulment rectified after its publication.
        {"condicoes de 2025 (nenhuma)", kControleAntigo, nada, true, antigo, Log_Golden(kControleAntigo)},
        {"condicoes de 2026", kControleAntigo,
         [](D::TAno& a) {
             // 2026's own condition of the selection.
             a.condicoes = QStringLiteral("AND (SUBSTRING(COALESCE(CL.TIPOCADASTRO_TCE, '') FROM 1 FOR 1) "
                                          "NOT IN ('3', '4') OR CL.HOUVE_RETIF <> 'S') ");
         },
         true,
         Sem_Processo(antigo, QStringLiteral("125")), Log_Golden(kControleAntigo)},
        // 2025's older control's sequence 130 by the process's own types,
        // where 2025's run goes without the new control; on the new
        // control, which has no submission 130, the empty record.
        {"controle antigo de 2025", kControleAntigo, nada, true, antigo, Log_Golden(kControleAntigo)},
        {"controle novo", kControleAntigo, nada, false, {QStringLiteral("99;")}, {}},
    };
}

TEST(RegrasDISPENSA, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        const ExecucaoPeca::TEscreve escreve = Peca(c.muda, c.antigo);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, escreve);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(ExecucaoAno::Linhas(s.log), c.log);
    }
}

} // namespace RegrasDISPENSATest_
