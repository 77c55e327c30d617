// The works detail file: the shared works code and 2026's, the shared
// description of a measurement's kind and 2024's, on 2025's May of the city
// hall's works, among them works 8 of a 2025 contract whose court number
// (820257001) already begins with the contract's number and year (82025),
// and a measurement of works 8 without kind (its kind's description given
// here).
// The council's description before or after its kind and the stoppage's
// justification check have no case: a council's description is asked only
// of kind 3, whose kind is there; a stoppage of reason 99 sends its reason
// (or a justification) as its justification. Where the justification comes
// from, and what is done of an empty date, which the month's selections
// never give (they choose the rows by those dates), have their cases on
// 2024's May of the works read by their sequence numbers.
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include "core/TDM.h"

#include <gtest/gtest.h>

// 2025's table of record 10 and its rules; 2026's works code; 2024's
// description of a measurement's kind and its rules.
namespace CADOBRAS_2025_ { const CadastroObras::TAno& ano(); }
namespace CADOBRAS_2026_ { QString codigoComContrato(const QString& prefixo, const QString& obra); }
namespace CADOBRAS_2024_ {
bool comDescricaoDoTipo(const QString& tipo);
const CadastroObras::TAno& ano();
} // namespace CADOBRAS_2024_

namespace RegrasCADOBRASTest_ {

using CadastroObras::TAno;

const TCasoMes kMes{.pacote = "OBRA", .arquivo = "CADOBRAS", .caso = "obras", .mes = "05"};

// 2025's values, on its table of record 10.
const TAno& Ano2025()
{
    static const TAno a{.registro10 = CADOBRAS_2025_::ano().registro10,
                        .codigoComContrato = &CadastroObras::Prefixo_E_Obra,
                        .conselhoAntesDoTipo = true,
                        .verificaJustificativa = true};
    return a;
}

// 2025's file: its measurements with a contract, each with its photo.
ExecucaoPeca::TEscreve Peca(const TAno& ano, bool descricaoDoSemTipo = false)
{
    return [=](TModuloGerador& dm) {
        if (descricaoDoSemTipo)
            DM->Conexao.ExecSQL(QStringLiteral(
                "UPDATE CADOBRAMEDICAO SET DESCR_TIPOMED = 'MEDIÇÃO SEM TIPO' WHERE PK_CADOBRAMEDICAO = 13005"));
        if (!CadastroObras::Gravar_Fiscais_E_Situacoes(dm, ano))
            return;
        CadastroObras::Gravar_Medicoes(
            dm, CadastroObras::Sql_Medicoes(QStringLiteral(", B.TPARQDIGITAL, B.ARQDIGITAL"), false), ano,
            [&dm, ano](const QString& codObra) {
                CadastroObras::Gravar_Medicao_Com_Foto(
                    dm, codObra, ano,
                    [&](const QString& tipo, const QString& seq, const QString& extensao, const TField& foto) {
                        CadastroObras::Salvar_Foto_Medicao(dm, dm.CodigoSicom, codObra, tipo, seq, extensao, foto);
                    });
            });
        dm.Fechar_Arquivo();
    };
}

// Works 8's lines under its code.
QStringList Obra8(const QString& codigo)
{
    return {QStringLiteral("10;002;%1;1;1;12345678909;3; ; ;TRT55;31052025;1;").arg(codigo),
            QStringLiteral("20;002;%1;4;20052025; ; ;PARALISACAO PARCIAL;").arg(codigo),
            QStringLiteral("21;002;%1;20052025;01; ;").arg(codigo),
            QStringLiteral("30;002;%1;2; ; ; ;01052025; ;10052025;0,00;").arg(codigo)};
}

// `linhas` without those of `fora`, each of which it holds once.
QStringList Sem(const QStringList& linhas, const QStringList& fora)
{
    QStringList r = linhas;
    for (const QString& l : fora)
        EXPECT_EQ(r.removeAll(l), 1) << l.toStdString();
    return r;
}

TEST(RegrasCADOBRAS, OCodigoDaObraComOPrefixoOuODe2026)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    TAno semDobrar = Ano2025();
    semDobrar.codigoComContrato = &CADOBRAS_2026_::codigoComContrato;
    const ExecucaoAno::TSaida prefixado = ExecucaoPeca::Executa(ano, kMes, Peca(Ano2025()));
    const ExecucaoAno::TSaida proprio = ExecucaoPeca::Executa(ano, kMes, Peca(semDobrar));
    ASSERT_TRUE(prefixado.existe);
    ASSERT_TRUE(proprio.existe);
    // The prefix again, or the court number as it is; the other works alike.
    EXPECT_EQ(Sem(ExecucaoPeca::Linhas(prefixado.arquivo), Obra8(QStringLiteral("82025820257001"))),
              Sem(ExecucaoPeca::Linhas(proprio.arquivo), Obra8(QStringLiteral("820257001"))));
    EXPECT_EQ(prefixado.log, proprio.log);
}

TEST(RegrasCADOBRAS, ADescricaoDoTipo9OuADe2024)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    TAno comDescricao = Ano2025();
    comDescricao.comDescricaoDoTipo = &CADOBRAS_2024_::comDescricaoDoTipo;
    const ExecucaoAno::TSaida soNove = ExecucaoPeca::Executa(ano, kMes, Peca(Ano2025(), true));
    const ExecucaoAno::TSaida semTipo = ExecucaoPeca::Executa(ano, kMes, Peca(comDescricao, true));
    const QString semDescricao = QStringLiteral("30;002;82024; ; ;1; ; ; ;12052025;300,00;");
    const QString descrita = QStringLiteral("30;002;82024; ;MEDICAO SEM TIPO;1; ; ; ;12052025;300,00;");
    EXPECT_EQ(Sem(ExecucaoPeca::Linhas(soNove.arquivo), {semDescricao}),
              Sem(ExecucaoPeca::Linhas(semTipo.arquivo), {descrita}));
    EXPECT_EQ(soNove.log, semTipo.log);
}

// A stoppage of reason 99 sends its reason, or the selection's
// justification where the year keeps one; nothing else changes.
TEST(RegrasCADOBRAS, CadaValorDaJustificativaPropria)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    const TCasoMes mes{.pacote = "OBRA", .arquivo = "CADOBRAS", .caso = "obras", .mes = "05"};
    const auto peca = [](bool propria) {
        return [propria](TModuloGerador& dm) {
            TAno a{.registro10 = CadastroObras::Registro10_Sem_Tipo_Pessoa(),
                   .verificaJustificativa = true,
                   .justificativaPropria = propria};
            QString situacoes = CadastroObras::PorSequencial::Sql_Situacoes();
            situacoes.replace(QStringLiteral(", CS.MOTIVO "),
                              QStringLiteral(", CS.MOTIVO, CAST('FALTA DE MATERIAL' AS VARCHAR(150)) AS JUSTIFICATIVA "));
            if (CadastroObras::Gravar_Fiscais_E_Situacoes(dm, a, CadastroObras::PorSequencial::Sql_Fiscais(), situacoes))
                dm.Fechar_Arquivo();
        };
    };
    const ExecucaoAno::TSaida motivo = ExecucaoPeca::Executa(ano, mes, peca(false));
    const ExecucaoAno::TSaida propria = ExecucaoPeca::Executa(ano, mes, peca(true));
    ASSERT_TRUE(motivo.existe);
    ASSERT_TRUE(propria.existe);
    EXPECT_EQ(Sem(ExecucaoPeca::Linhas(motivo.arquivo), {QStringLiteral("21;002;62024;15052024;99;99;")}),
              Sem(ExecucaoPeca::Linhas(propria.arquivo),
                  {QStringLiteral("21;002;62024;15052024;99;FALTA DE MATERIAL;")}));
    EXPECT_EQ(motivo.log, propria.log);
}

// The situations of 2024's May read without their date, which the month's
// selection never gives: the shared error of each empty date of a situation
// and a stoppage, or 2024's own step, which logs none; the lines alike.
TEST(RegrasCADOBRAS, AsDatasVaziasComOErroOuODe2024)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    const TCasoMes mes{.pacote = "OBRA", .arquivo = "CADOBRAS", .caso = "obras", .mes = "05"};
    const auto peca = [](bool erro) {
        return [erro](TModuloGerador& dm) {
            TAno a = CADOBRAS_2024_::ano();
            if (erro)
                a.dataVazia = &CadastroObras::Erro_De_Data;
            // The column, not the order by it.
            QString situacoes = CadastroObras::PorSequencial::Sql_Situacoes();
            const QString coluna = QStringLiteral(", CS.DT_SITUACAO, ");
            situacoes.replace(situacoes.indexOf(coluna), coluna.size(),
                              QStringLiteral(", CAST(NULL AS DATE) AS DT_SITUACAO, "));
            if (CadastroObras::Gravar_Fiscais_E_Situacoes(dm, a, CadastroObras::PorSequencial::Sql_Fiscais(), situacoes))
                dm.Fechar_Arquivo();
        };
    };
    const ExecucaoAno::TSaida comErro = ExecucaoPeca::Executa(ano, mes, peca(true));
    const ExecucaoAno::TSaida semErro = ExecucaoPeca::Executa(ano, mes, peca(false));
    ASSERT_TRUE(comErro.existe);
    EXPECT_EQ(comErro.arquivo, semErro.arquivo);
    const auto linhas = [](const QByteArray& log) { return QString::fromUtf8(log).split(QLatin1Char('\n')); };
    const auto erro = [](int linha, const char* legenda, int obra) {
        return QStringLiteral("ERRO | CADOBRAS | %1 | %2 | NÃO INFORMADO. Número da OBRA: %3 | INFORMAR EM: MÓDULO "
                              "CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS")
            .arg(linha)
            .arg(QString::fromUtf8(legenda))
            .arg(obra);
    };
    const char* const situacao = "(20) DATA DA SITUAÇÃO";
    const char* const paralisacao = "(21) DATA DA PARALISAÇÃO";
    // Works 5 (a situation and a stoppage), 6 (a stoppage and a situation
    // without kind) and 7 (a stoppage).
    EXPECT_EQ(Sem(linhas(comErro.log), {erro(5, situacao, 5), erro(6, situacao, 5), erro(7, paralisacao, 5),
                                        erro(8, situacao, 6), erro(9, paralisacao, 6), erro(10, situacao, 6),
                                        erro(11, situacao, 7), erro(12, paralisacao, 7)}),
              linhas(semErro.log));
}

// 2025's writer is the piece on its values; 2026 and 2024 read their
// measurements and inspectors their own way.
TEST(RegrasCADOBRAS, ValorDe2025)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    ExecucaoPeca::Confere_Valor_Do_Ano(ano, ano, kMes, Peca(Ano2025()));
}

} // namespace RegrasCADOBRASTest_
