// The invoices: both values of who is told the supplier of each invoice and
// liquidation read, on 2024's May of four invoices of two suppliers (61, a
// company, and 62, a person); both values of the check of the key's digit,
// on 2024's May of a key that fails it; both values of the foreign document,
// on 2024's May of a foreign supplier and 2023's.
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

#include "generators/2021/Registros2021.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QRegularExpression>
#include <set>
#include <gtest/gtest.h>

namespace RegrasNTFTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "NTF", .caso = "chaves_da_nfe", .mes = "05", .tamanhoEmp = 6};

ExecucaoPeca::TEscreve Peca(const EscritorNTF::TRegrasNTF& regras)
{
    return [=](TModuloGerador& dm) { EscritorNTF::Gerar(dm, EscritorNTF::Tabelas_Nacionais(), regras); };
}

// Told the suppliers, the file and its log are those of the walk told none.
TEST(RegrasNTF, CadaValorDoFornecedor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    std::set<QString> fornecedores;
    const ExecucaoAno::TSaida com = ExecucaoPeca::Executa(
        ano, kMaio, Peca({.fornecedor = [&](const QString& codif) { fornecedores.insert(codif.trimmed()); }}));
    const ExecucaoAno::TSaida sem = ExecucaoPeca::Executa(ano, kMaio, Peca({}));
    ASSERT_TRUE(com.existe);
    EXPECT_EQ(fornecedores, (std::set<QString>{QStringLiteral("61"), QStringLiteral("62")}));
    EXPECT_EQ(ExecucaoPeca::Linhas(com.arquivo), ExecucaoPeca::Linhas(sem.arquivo));
    EXPECT_EQ(com.log, sem.log);
    EXPECT_FALSE(ExecucaoPeca::Linhas(sem.arquivo).isEmpty());
}

// 2024 tells its persons file the suppliers, 2025 tells no one: both write
// the file of the walk.
TEST(RegrasNTF, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    ExecucaoPeca::Confere_Valores_Dos_Anos(
        fixtura, kMaio,
        {{&fixtura, Peca({.fornecedor = [](const QString&) {}})}, {Anos::Ano(QStringLiteral("2025")), Peca({})}});
}

const TCasoMes kChaveInvalida{.pacote = "AM", .arquivo = "NTF", .caso = "chave_e_restos", .mes = "05"};

// Unchecked, the key that fails its digit leaves the same lines and the
// log rows but the one of code 631.
TEST(RegrasNTF, CadaValorDaChaveVerificada)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    const ExecucaoAno::TSaida com = ExecucaoPeca::Executa(ano, kChaveInvalida, Peca({}));
    const ExecucaoAno::TSaida sem = ExecucaoPeca::Executa(ano, kChaveInvalida, Peca({.chaveVerificada = false}));
    ASSERT_TRUE(com.existe);
    EXPECT_EQ(ExecucaoPeca::Linhas(com.arquivo), ExecucaoPeca::Linhas(sem.arquivo));
    QList<QByteArray> semDigito;
    for (const QByteArray& linha : com.log.split('\n'))
        if (!linha.contains("(ERRO SICOM CÓD. 631)"))
            semDigito << linha;
    EXPECT_LT(semDigito.size(), com.log.split('\n').size());
    EXPECT_EQ(semDigito.join('\n'), sem.log);
}

// 2024 checks the key's digit, 2022 and 2021 do not: all write the file of
// the walk (2021 in its own fields), the two older ones without the foreign
// supplier's document.
TEST(RegrasNTF, ChaveVerificadaDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    ExecucaoPeca::Confere_Valores_Dos_Anos(
        fixtura, kChaveInvalida,
        {{&fixtura, Peca({.fornecedor = [](const QString&) {}})},
         {Anos::Ano(QStringLiteral("2022")), Peca({.fornecedor = [](const QString&) {},
                                                   .chaveVerificada = false,
                                                   .documentoEstrangeiro = false})},
         {Anos::Ano(QStringLiteral("2021")), [](TModuloGerador& dm) {
              EscritorNTF::Gerar(dm, NTF_2021_::Tabelas_Registros(),
                                 {.fornecedor = [](const QString&) {},
                                  .chaveVerificada = false,
                                  .documentoEstrangeiro = false});
          }}});
}

// Without the foreign document, the foreign supplier of 2024's May (P-778899,
// no tax number) has no document in records 10 and 20 nor in the captions of
// its checks; nothing else changes.
TEST(RegrasNTF, CadaValorDoDocumentoEstrangeiro)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    const ExecucaoAno::TSaida com = ExecucaoPeca::Executa(ano, kChaveInvalida, Peca({}));
    const ExecucaoAno::TSaida sem = ExecucaoPeca::Executa(ano, kChaveInvalida, Peca({.documentoEstrangeiro = false}));
    ASSERT_TRUE(com.existe);
    const QStringList linhas = ExecucaoPeca::Linhas(com.arquivo);
    QStringList semDocumento;
    int estrangeiras = 0;
    for (QString linha : linhas) {
        if (linha.contains(QStringLiteral(";778899;")))
            ++estrangeiras;
        semDocumento << linha.replace(QStringLiteral(";778899;"), QStringLiteral("; ;"));
    }
    EXPECT_EQ(estrangeiras, 4);
    EXPECT_EQ(ExecucaoPeca::Linhas(sem.arquivo), semDocumento);
    QByteArray logSemDocumento = com.log;
    logSemDocumento.replace("FORNEC: P-778899 - ", "FORNEC:  - ");
    EXPECT_NE(logSemDocumento, com.log);
    EXPECT_EQ(sem.log, logSemDocumento);
}

// 2024 reads the foreign document, 2023 and 2022 the tax number alone: on
// 2023's May of a foreign supplier all write the file of the walk.
TEST(RegrasNTF, DocumentoEstrangeiroDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2023"));
    const TCasoMes estrangeiro{.pacote = "AM", .arquivo = "NTF", .caso = "fornecedor_estrangeiro", .mes = "05",
                               .tamanhoEmp = 6, .tamanhoLiq = 3};
    ExecucaoPeca::Confere_Valores_Dos_Anos(
        fixtura, estrangeiro,
        {{&fixtura, Peca({.fornecedor = [](const QString&) {}, .documentoEstrangeiro = false})},
         {Anos::Ano(QStringLiteral("2022")),
          Peca({.fornecedor = [](const QString&) {}, .chaveVerificada = false, .documentoEstrangeiro = false})}});
}

const TCasoMes kNotas2020{.pacote = "AM", .arquivo = "NTF", .caso = "notas_do_mes", .mes = "05", .tamanhoEmp = 6};

// With the items told, each invoice's lines follow its record 10, before
// its records 20; without them the file is the walk's without those lines.
TEST(RegrasNTF, CadaValorDosItens)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2020"));
    const auto item = [](const EscritorNTF::TValoresNota& n) {
        n.dm.Gravar_Linha(QStringLiteral("11;") + QString::number(n.codigo) + QStringLiteral(";"), true);
        ++n.dm.Contador;
    };
    const ExecucaoAno::TSaida com = ExecucaoPeca::Executa(ano, kNotas2020, Peca({.itens = item}));
    const ExecucaoAno::TSaida sem = ExecucaoPeca::Executa(ano, kNotas2020, Peca({}));
    ASSERT_TRUE(com.existe);
    const QStringList linhas = ExecucaoPeca::Linhas(com.arquivo);
    QStringList semItens;
    int itens = 0;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].startsWith(QStringLiteral("11;"))) {
            semItens << linhas[i];
            continue;
        }
        ++itens;
        ASSERT_GT(i, 0);
        EXPECT_TRUE(linhas[i - 1].startsWith(QStringLiteral("10;%1;").arg(itens))) << linhas[i - 1].toStdString();
    }
    EXPECT_EQ(itens, 4);
    EXPECT_EQ(semItens, ExecucaoPeca::Linhas(sem.arquivo));
    // The log rows alike but for the line they name.
    const auto semLinha = [](const QByteArray& log) {
        return QString::fromUtf8(log).replace(QRegularExpression(QStringLiteral("\\| \\d+ \\|")), QStringLiteral("|"));
    };
    EXPECT_EQ(semLinha(com.log), semLinha(sem.log));
}

} // namespace RegrasNTFTest_
