// The consistency checks of budget, revenue and payment data: each logs one
// row per record found under the open file, for the run's entity and client
// base only, so another entity's records never count against this one.
#include "generators/common/modulo/TModuloGerador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/text/Regional.h"

namespace Orcamento_ {

} // namespace Orcamento_

// Runs SQL checks over budget alterations, expense and revenue registers, payment orders and
// receipts, and turns what they find into log rows. The usual path is a query text completed by
// SQL_Da_Base, run by Para_Cada_Linha into the shared CdsAux8, whose callback reads the current
// row through Aux8 and hands a row to Gravar_Log. Because CdsAux8 is shared, its contents must be
// read before it is closed or the next query runs. The PPA and payment apportionment checks
// condense their findings into a single row, and the latter also keeps them in m_rateioPagamento
// for later calls.
void TModuloVerificacoes::Verificar_Importacao_PPA()
{
    // An exercise that is no number is none of the earlier ones.
    const auto exercicio = Regional::TryStrToInt64(DM && DM->CadCli ? DM->CadCli->Exercicio() : AnoAtu);
    // The first exercise for which the profile drops this check; zero or less means there is no
    // such limit. With 2024 here, exercise 2023 is still checked and 2024 returns at once.
    const int desde = perfil().semImportacaoPPADesde;
    if (!exercicio || (desde > 0 && *exercicio >= desde))
        return;
    // Only the existence of a row matters, so ten are enough and the callback does nothing; the
    // answer is taken from CdsAux8 afterwards. A month text that is no number becomes 0 through
    // toInt and matches no date.
    Para_Cada_Linha(QStringLiteral("SELECT FIRST 10 DESALD.NLANC FROM DESALD "
                                   "JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA "
                                   "WHERE DESDIS.EMPRESA = :EMPRESA ")
                        + SQL_Da_Base(QStringLiteral("DESDIS"))
                        + QStringLiteral("AND DESALD.IE IN (1, 2, 3, 4, 5, 9) AND EXTRACT(MONTH FROM DESALD.DTLAN) = :MES "
                                         "AND NOT EXISTS (SELECT 1 FROM MOVDESALD M WHERE M.NLANC = DESALD.NLANC "
                                         "AND M.ANO = EXTRACT(YEAR FROM DESALD.DTLAN))"),
                    {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                     {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}},
                    [] {});
    // The count has to be taken while the dataset is still open, hence the flag kept across the
    // Close.
    const bool achou = CdsAux8.RecordCount() > 0;
    CdsAux8.Close();
    // One row is logged whether one or ten alterations were found.
    if (achou)
        Gravar_Log({QStringLiteral("Alterações Orçamentárias não importadas no PPA!"),
                    QStringLiteral("Dados das Alterações Orçamentárias não serão gerados"),
                    QStringLiteral("Verificar Alterações Orçamentárias não importadas no Módulo PPA!"), false});
}

// Groups the month's alterations by decree number and CODPAR and logs the groups of more than two
// rows: a code used twice under one decree passes, a third use brings it into the log once.
// Alterations without a CODPAR are left out beforehand, since grouping would otherwise gather all
// the nulls as if they shared one code.
void TModuloVerificacoes::Verificar_Decreto_Duplicado()
{
    // The entity is the alteration's expense account's.
    Para_Cada_Linha(
        QStringLiteral("SELECT CADDECRETO.DECRETONUM, DESALD.CODPAR FROM DESALD "
                       "JOIN CADDECRETO ON CADDECRETO.PK_CADDECRETO = DESALD.FK_DECRETO "
                       "JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA AND DESDIS.DB = DESALD.DB "
                       "WHERE DESDIS.EMPRESA = :EMPRESA ")
            + SQL_Da_Base(QStringLiteral("DESDIS"))
            + QStringLiteral("AND DESALD.CODPAR IS NOT NULL AND CADDECRETO.DECRETOTIPO = 'D' "
                             "AND EXTRACT(MONTH FROM DESALD.DTLAN) = :MES "
                             "GROUP BY CADDECRETO.DECRETONUM, DESALD.CODPAR HAVING COUNT(*) > 2 "
                             "ORDER BY CADDECRETO.DECRETONUM, DESALD.CODPAR"),
        {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
         {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}},
        [this] {
            // Runs once per group, so a decree with two such codes yields two rows, in the order
            // of the query.
            Gravar_Log({QStringLiteral("Código de origem/relacionamento duplicado!"), Descricao_Padrao(),
                        QStringLiteral("Verificar código de relacionamento da Suplementação no CONTAS!  Decreto: ")
                            + Aux8(QStringLiteral("DECRETONUM")) + QStringLiteral(" - Cod. relac.: ")
                            + Aux8(QStringLiteral("CODPAR")),
                        false});
        });
    CdsAux8.Close();
}

// Builds the text only; the caller binds EMPRESA and MES and appends the order. It selects orders
// already paid, in any month up to the current one, for which RATEIO_PAGAMENTO has no row at all.
// Those that have rows are the business of SQL_Ordens_Rateio_Diferente, whose inner join cannot
// see an order without them.
QString TModuloVerificacoes::SQL_Ordens_Sem_Rateio()
{
    // The output column is cast to text for LIST, while callers sort by the qualified O.ORDPGSEQ,
    // the column itself rather than the cast text.
    return QStringLiteral("SELECT CAST(O.ORDPGSEQ AS VARCHAR(20)) AS ORDPGSEQ FROM ORDPAG O "
                          "WHERE O.EMPRESA = :EMPRESA ")
           + SQL_Da_Base(QStringLiteral("O"))
           + QStringLiteral("AND O.COMP = 'S' AND O.DTPAG IS NOT NULL AND EXTRACT(MONTH FROM O.DTPAG) <= :MES "
                            "AND NOT EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO R WHERE R.ORDPG = O.ORDPG AND R.DB = O.DB)");
}

// Compares what was apportioned up to the month with the order's amount plus its discount, both at
// two decimals so that finer fractions raise no difference. An order of 90.00 with a discount of
// 10.00 needs shares adding up to 100.00: 60.00 and 40.00 pass, 60.00 and 30.00 are listed. The
// month limit is on the share's date, so shares dated in later months are not summed.
QString TModuloVerificacoes::SQL_Ordens_Rateio_Diferente()
{
    // A missing discount or amount counts as zero, or the order would
    // never be compared.
    return QStringLiteral("SELECT CAST(O.ORDPGSEQ AS VARCHAR(20)) AS ORDPGSEQ FROM ORDPAG O "
                          "JOIN RATEIO_PAGAMENTO R ON R.ORDPG = O.ORDPG AND R.DB = O.DB "
                          "WHERE O.EMPRESA = :EMPRESA ")
           + SQL_Da_Base(QStringLiteral("O"))
           + QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) <= :MES "
                            "GROUP BY O.ORDPG, O.ORDPGSEQ, O.VALOR, O.DESCO "
                            "HAVING CAST(SUM(COALESCE(R.VALOR, 0)) AS NUMERIC(14,2)) "
                            "<> CAST(COALESCE(O.VALOR, 0) + COALESCE(O.DESCO, 0) AS NUMERIC(14,2))");
}

// Logs the apportionment findings at each call but queries them only when needed, so that the same
// rows can be written under several files without repeating two heavy aggregations.
void TModuloVerificacoes::Verificar_Rateio_Pagamento()
{
    const qint64 entidade = CodEntidade;
    // The stored findings hold for one entity, month and year; a change in any of them forces a
    // new reading. An empty result is stored too, so a month with nothing to report is not queried
    // again either.
    if (!m_rateioPagamento || m_rateioPagamento->entidade != entidade || m_rateioPagamento->mes != mesAtu
        || m_rateioPagamento->ano != AnoAtu)
        m_rateioPagamento = TRateioLido{entidade, mesAtu, AnoAtu, Achados_Rateio_Pagamento()};
    for (const TLinhaLog& linha : m_rateioPagamento->linhas)
        Gravar_Log(linha);
}

// Returns at most one row. Orders with no apportionment come first and end the search; only when
// there are none are the differing amounts looked for. The rows are returned instead of logged
// because Verificar_Rateio_Pagamento keeps them and logs them itself.
std::vector<TLinhaLog> TModuloVerificacoes::Achados_Rateio_Pagamento()
{
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}};
    // The orders' sequence numbers in order, cut as the log shows them.
    const auto lista = [&](const QString& ordens) {
        // LIST without grouping gives one row even when no order qualifies, with a null list; the
        // text then stays blank and is returned as an empty string, which the callers take as
        // nothing found.
        QString texto;
        // The order clause sits inside the derived table because LIST joins values as they arrive.
        // The cut at 500 characters can fall within a number: with six-digit sequences, 71 fit
        // whole with their commas (497 characters) and the 72nd shows only three digits.
        Para_Cada_Linha(QStringLiteral("SELECT CAST(SUBSTRING(LIST(X.ORDPGSEQ, ',') FROM 1 FOR 500) AS VARCHAR(500)) "
                                       "AS LISTA FROM (")
                            + ordens + QStringLiteral(") X"),
                        valores, [&] { texto = Aux8(QStringLiteral("LISTA")); });
        CdsAux8.Close();
        return texto.trimmed().isEmpty() ? QString() : texto;
    };
    // The order clause is added here, not in the SQL builder, which ends in its NOT EXISTS
    // condition.
    const QString semRateio = lista(SQL_Ordens_Sem_Rateio() + QStringLiteral(" ORDER BY O.ORDPGSEQ"));
    if (!semRateio.isEmpty())
        return {{QStringLiteral("OP paga sem dados do empenho!"), Descricao_Padrao(),
                 QStringLiteral("Verificar as OP´s: ") + semRateio, false}};
    // Sorting by O.ORDPGSEQ is allowed in this grouped query because the column is part of its
    // GROUP BY; removing it there would break this statement.
    const QString diferente = lista(SQL_Ordens_Rateio_Diferente() + QStringLiteral(" ORDER BY O.ORDPGSEQ"));
    if (!diferente.isEmpty())
        return {{QStringLiteral("Detalhamentos não serão gerados!"), QStringLiteral("Efetuar o rateio de pagamento!"),
                 QStringLiteral("MÓDULO CONTAS >> CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR RATEIO DOS CHEQUES "
                                "P/ OS EMPENHOS ATÉ O PERÍODO. Se persistir, desfaça o pagamento e baixe novamente "
                                "as OP´s: ")
                     + diferente,
                 false}};
    return {};
}

// Tests two codes, CFPRO and CATEC, in two tables, DESORC and DESDIS, with one query per pair
// driven by a table of constants. The month plays no part: the registers are examined whole for
// the entity. An account with both codes out of pattern is logged twice, once under each title.
void TModuloVerificacoes::Verificar_Funcional_Programatica()
{
    // One table and column to test, with the pattern the code must meet and the texts of its log
    // row. The table and column names go straight into the SQL, so they must remain constants of
    // the code.
    struct Consulta {
        const char* tabela;
        const char* coluna;
        // A LIKE pattern: an underscore stands for exactly one character of any kind and the dots
        // are literal. It fixes length and punctuation but not that the characters are digits,
        // which is why digitos is tested as well.
        const char* mascara;
        // Must equal the number of underscores in the mask: 2+3+4+4+4 = 17 for CFPRO and 1+1+2+2+2
        // = 8 for CATEC. Change both together.
        int digitos;
        QString titulo;
        QString cabeca;
    };
    const QString funcional = QStringLiteral("Funcional Programática da despesa fora do padrão do sistema!");
    const QString classificacao = QStringLiteral("Classificação da despesa fora do padrão do sistema!");
    const Consulta consultas[] = {
        {"DESORC", "CFPRO", "__.___.____.____.____", 17, funcional,
         QStringLiteral("Verificar a Funcional Programática no Orçamento! Entidade: ")},
        {"DESDIS", "CFPRO", "__.___.____.____.____", 17, funcional,
         QStringLiteral("Verificar a Funcional Programática no Contas!  Entidade: ")},
        {"DESORC", "CATEC", "_._.__.__.__", 8, classificacao,
         QStringLiteral("Verificar a Classificação da despesa no Orçamento!  Entidade: ")},
        {"DESDIS", "CATEC", "_._.__.__.__", 8, classificacao,
         QStringLiteral("Verificar a Classificação da despesa no Contas!  Entidade: ")},
    };
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    for (const Consulta& c : consultas) {
        const QString t = QString::fromLatin1(c.tabela);
        // Only DESDIS is filtered by EXTRA. The COALESCE keeps accounts whose EXTRA is null,
        // because a null compared with 'S' is neither true nor false and would drop the row.
        const QString extra = t == QLatin1String("DESDIS") ? QStringLiteral("AND COALESCE(D.EXTRA, '') <> 'S' ")
                                                           : QString();
        Para_Cada_Linha(QStringLiteral("SELECT D.EMPRESA, D.FICHA, D.CODLO, D.CFPRO, D.CATEC, D.DOTAC FROM ") + t
                            + QStringLiteral(" D WHERE D.EMPRESA = :EMPRESA ") + SQL_Da_Base(QStringLiteral("D")) + extra
                            + QStringLiteral("AND ")
                            + SQL_Fora_Padrao(QStringLiteral("D.") + QString::fromLatin1(c.coluna),
                                              QString::fromLatin1(c.mascara), c.digitos)
                            + QStringLiteral(" ORDER BY D.FICHA"),
                        valores, [&] {
                            Gravar_Log({c.titulo, Descricao_Padrao(),
                                        c.cabeca + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Ficha: ")
                                            + Aux8(QStringLiteral("FICHA")) + QStringLiteral(" - Local: ")
                                            + Aux8(QStringLiteral("CODLO")) + QStringLiteral(" - Despesa: ")
                                            + Aux8(QStringLiteral("CFPRO")) + QStringLiteral(" - ")
                                            + Aux8(QStringLiteral("CATEC")) + QStringLiteral(" - R$: ")
                                            + Aux8(QStringLiteral("DOTAC")),
                                        false});
                        });
    }
    CdsAux8.Close();
}

// Works in two stages: first the format of the revenue codes in both registers, whatever the
// month, then the amounts of the month's receipts. The second stage runs even if the first found
// something.
void TModuloVerificacoes::Verificar_Codigo_Receita()
{
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    // Unlike the expense check, the mask and digit count are not in this table, since both
    // registers take their code from the same RECTAB column.
    const struct {
        const char* tabela;
        QString cabeca;
    } codigos[] = {
        {"RECORC", QStringLiteral("Verificar a formatação do Código da Receita no Orçamento!  Entidade: ")},
        {"RECDIS", QStringLiteral("Verificar a formatação do Código da Receita no Contas!  Entidade: ")},
    };
    for (const auto& c : codigos) {
        const QString t = QString::fromLatin1(c.tabela);
        const QString extra = t == QLatin1String("RECDIS") ? QStringLiteral("AND COALESCE(F.EXTRA, '') <> 'S' ")
                                                           : QString();
        // The code is tested on RECTAB but the rows come from the register, so one malformed code
        // is logged for each account that uses it. The mask's ten underscores (4+2+1+1+2) match
        // the digit count passed with it.
        Para_Cada_Linha(QStringLiteral("SELECT F.EMPRESA, F.FICHA, RECTAB.CODRE, F.TOTOR, RECTAB.NOMREC FROM ") + t
                            + QStringLiteral(" F JOIN RECTAB ON RECTAB.PK_RECTAB = F.FK_RECTAB "
                                             "WHERE F.EMPRESA = :EMPRESA ")
                            + SQL_Da_Base(QStringLiteral("F")) + extra + QStringLiteral("AND ")
                            + SQL_Fora_Padrao(QStringLiteral("RECTAB.CODRE"), QStringLiteral("____.__._._.__"), 10)
                            + QStringLiteral(" ORDER BY F.FICHA"),
                        entidade, [&] {
                            Gravar_Log({QStringLiteral("Código da Receita fora do padrão do sistema!"),
                                        Descricao_Padrao(),
                                        c.cabeca + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Ficha: ")
                                            + Aux8(QStringLiteral("FICHA")) + QStringLiteral(" - Cod. Rec.:  ")
                                            + Aux8(QStringLiteral("CODRE")) + QStringLiteral(" - R$: ")
                                            + Aux8(QStringLiteral("TOTOR")) + QStringLiteral(" - Descrição: ")
                                            + Aux8(QStringLiteral("NOMREC")),
                                        false});
                        });
    }
    // A receipt is reported when rounding to two decimals changes its amount: 10.555 does, 10.50
    // does not, and a null amount satisfies no comparison. SQL_No_Mes and Valores_No_Mes go
    // together, the one writing the month condition and the other supplying its values.
    Para_Cada_Linha(QStringLiteral("SELECT RECDIS.EMPRESA, RECEIT.FICHA, RECEIT.NLANC, RECEIT.VAREC, RECEIT.HISTO "
                                   "FROM RECEIT JOIN RECDIS ON RECDIS.PK_RECDIS = RECEIT.FK_FICHA "
                                   "WHERE RECDIS.EMPRESA = :EMPRESA ")
                        + SQL_Da_Base(QStringLiteral("RECDIS")) + QStringLiteral("AND ")
                        + SQL_No_Mes(QStringLiteral("RECEIT.DTLAN"))
                        + QStringLiteral(" AND RECEIT.VAREC <> CAST(RECEIT.VAREC AS NUMERIC(14,2)) "
                                         "ORDER BY RECEIT.NLANC"),
                    Valores_No_Mes({{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}}),
                    [this] {
                        Gravar_Log(
                            {QStringLiteral("Valor da Receita com mais de 2 casas decimais fora do padrão do sistema!"),
                             Descricao_Padrao(),
                             QStringLiteral("Acertar o valor da receita!  Entidade: ") + Aux8(QStringLiteral("EMPRESA"))
                                 + QStringLiteral(" - Ficha: ") + Aux8(QStringLiteral("FICHA"))
                                 + QStringLiteral(" - N.º Lanc:  ") + Aux8(QStringLiteral("NLANC"))
                                 + QStringLiteral(" - R$: ") + Aux8(QStringLiteral("VAREC"))
                                 + QStringLiteral(" - Descrição: ") + Aux8(QStringLiteral("HISTO")),
                             false});
                    });
    CdsAux8.Close();
}

// Runs one joined query twice, first testing the group number and then the code number.
// Verificar_Vinculo_Grupo_Antes_Dos_Arquivos calls it after clearing the file name and line, so
// those rows are tied to no file.
void TModuloVerificacoes::Verificar_Vinculo_Grupo()
{
    // A register of the client base, not of an entity.
    const QString consulta = QStringLiteral("SELECT VINGRUPO.VINGRUPO, VINCODIGO.VINCODIGO, VINGRUPO.VINGRUPONOME, "
                                            "VINCODIGO.VINCODIGONOME FROM VINCODIGO "
                                            "JOIN VINGRUPO ON VINGRUPO.PK_VINGRUPO = VINCODIGO.FK_VINGRUPO "
                                            "WHERE 1 = 1 ")
                             + SQL_Da_Base(QStringLiteral("VINCODIGO")) + QStringLiteral("AND ");
    const QString ordem = QStringLiteral(" ORDER BY VINGRUPO.VINGRUPO, VINCODIGO.VINCODIGO");
    // The condition takes the third character of the number: "11" has none and is reported, "110"
    // passes, and so does anything longer, as no mask is applied. Rows start from VINCODIGO, so a
    // short group number is logged once per code under it.
    Para_Cada_Linha(consulta + SQL_Poucos_Digitos(QStringLiteral("VINGRUPO.VINGRUPO"), 3) + ordem, {}, [this] {
        Gravar_Log({QStringLiteral("Codigo Aplicação - Vingrupo fora do padrão do sistema!"), Descricao_Padrao(),
                    QStringLiteral("Verificar a formatação do Vinculo - Grupo!  Vinculo - Grupo: ")
                        + Aux8(QStringLiteral("VINGRUPO")) + QStringLiteral(" - ") + Aux8(QStringLiteral("VINGRUPONOME")),
                    false});
    });
    // The same base text with the test moved to the code; a pair short in both numbers therefore
    // appears in both passes.
    Para_Cada_Linha(consulta + SQL_Poucos_Digitos(QStringLiteral("VINCODIGO.VINCODIGO"), 3) + ordem, {}, [this] {
        Gravar_Log({QStringLiteral("Codigo Aplicação - Vincodigo fora do padrão do sistema!"), Descricao_Padrao(),
                    QStringLiteral("Verificar a formatação do Vinculo - Vincodigo!  Vinculo - Grupo: ")
                        + Aux8(QStringLiteral("VINGRUPO")) + QStringLiteral(" - Vinculo - Codigo: ")
                        + Aux8(QStringLiteral("VINCODIGO")) + QStringLiteral(" - ")
                        + Aux8(QStringLiteral("VINCODIGONOME")),
                    false});
    });
    CdsAux8.Close();
}
