// The checks over purchasing, procurement and contract data: codes out of
// the system's pattern and the few defects the court refuses, plus the three
// repairs the suite's own screens leave to the generator. Each looks at the
// run's entity and client base only, so another entity's rows never count
// against this entity's files.
#include "generators/common/modulo/TModuloGerador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"

#include <QChar>

namespace Licitacao_ {

using TValores = TMotorGerador::TValores;

// The conditions of `alias` on the run's entity and client base.
QString DoEscopo(const QString& alias, int empresa, TValores& valores)
{
    // Adds the value that the returned text refers to, so the text and `valores` must go to the
    // same statement. The text opens with AND and therefore has to follow an existing condition.
    // Callers use a list that has no EMPRESA yet, one call for each list.
    valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(empresa)));
    return QStringLiteral(" AND ") + alias + QStringLiteral(".EMPRESA = :EMPRESA ") + TModuloVerificacoes::SQL_Da_Base(alias);
}

// Both words become part of the statement's text, between single quotes, as suits the constants
// the constructor passes. The destructor binds its value instead, because that one was read from
// the database and may be null.
QString SET_CONTEXTO(const char* chave, const char* valor)
{
    return QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('%1', '%2'); ")
        .arg(QString::fromLatin1(chave), QString::fromLatin1(valor));
}

// TRAVADIARIO 'S' while the processes' court class is repaired (the suite's
// journal-lock triggers let the change through), and back to what it was at
// every way out, a failure included.
class TravaDiarioLiberada {
public:
    // The old value is read before the new one is written; in the other order the destructor would
    // put back 'S'. If either statement throws, the object was never complete and its destructor
    // does not run.
    explicit TravaDiarioLiberada(TFDConnection& c) : m_c(c)
    {
        // USER_SESSION variables belong to the connection, so the release holds for statements run
        // on this same connection. A variable that was not set reads as null, and m_antes keeps
        // that null for the destructor.
        m_antes = m_c.ExecSQLScalar(
            QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO') FROM RDB$DATABASE"));
        m_c.ExecSQL(SET_CONTEXTO("TRAVADIARIO", "S"));
    }
    ~TravaDiarioLiberada()
    {
        // A destructor is noexcept by default, so an exception leaving it would end the program,
        // also while another failure is already unwinding the stack. A failed restore is therefore
        // dropped without a message.
        try {
            m_c.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', :VALOR)"), {m_antes});
        } catch (...) {
        }
    }
    // A copy would restore the old value at its own end, possibly while the repair still needs the
    // lock released.
    TravaDiarioLiberada(const TravaDiarioLiberada&) = delete;
    TravaDiarioLiberada& operator=(const TravaDiarioLiberada&) = delete;

private:
    // Held by reference: the connection must outlive this object, whose destructor still runs a
    // statement on it.
    TFDConnection& m_c;
    Variant m_antes;
};

// The court class of a process: '2', blank or missing is still to be decided.
const char* const kClasseAberta = "COALESCE(TRIM(CADLIC.EXECUCAO_OBRA), '') IN ('2', '')";
// For a null LICIT this is neither true nor false, so its NOT does not select the row either. The
// third repair command therefore swaps the text CADLIC.LICIT for a COALESCE; that replacement
// depends on the column being spelled here exactly so.
const char* const kDispensa = "(CADLIC.LICIT LIKE '%DISP%' OR CADLIC.LICIT LIKE '%INEX%')";
// Null and blank both count as 'N', so a process that leaves the field empty is treated as one
// marked 'N'.
const char* const kCarona = "COALESCE(NULLIF(TRIM(CADLIC.CARONA), ''), 'N')";
// A process the court already received keeps the class it was sent with.
const char* const kNaoEnviado = "NOT EXISTS (SELECT 1 FROM CADLICITACAO L WHERE L.FK_CADLIC = CADLIC.PK_CADLIC "
                                "AND L.ENVIOU_TCE = 'S')";

} // namespace Licitacao_

// Logs the entity's requisitions whose code does not fit the mask, with the kind of movement
// worked out in the query.
void TModuloVerificacoes::Verificar_Codigo_Requisicao()
{
    TValores v;
    const QString escopo = Licitacao_::DoEscopo(QStringLiteral("R"), CodEntidade, v);
    // The mask has six places, a slash and two more, as in '000123/24'; the 8 is the number of
    // places without the slash. The pattern's condition comes right after WHERE because `escopo`
    // starts with AND.
    Para_Cada_Linha(
        QStringLiteral("SELECT R.EMPRESA, R.NUM, R.ANO, R.REQUI, R.ENTR, R.SAID, R.ENTR_SAID, "
                       "CASE WHEN R.ENTR_SAID = 'S' THEN 'Entrada e Saida' "
                       "WHEN R.ENTR = 'S' AND R.ENTR_SAID <> 'S' THEN 'Entrada' "
                       "WHEN R.SAID = 'S' AND R.ENTR_SAID <> 'S' THEN 'Saida' ELSE '' END AS TIPO "
                       "FROM REQUI R WHERE ")
            + SQL_Fora_Padrao(QStringLiteral("R.REQUI"), QStringLiteral("______/__"), 8) + escopo
            + QStringLiteral(" ORDER BY R.EMPRESA, R.ANO"),
        v, [this] {
            Gravar_Log({QStringLiteral("Código da Requisição fora do padrão do sistema!"), Descricao_Padrao(),
                        QStringLiteral("Verificar a formatação da Requisição no COMPRAS!  Entidade: ")
                            + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Requisição: ")
                            + Aux8(QStringLiteral("REQUI")) + QStringLiteral(" - Tipo: ") + Aux8(QStringLiteral("TIPO")),
                        false});
        });
    CdsAux8.Close();
}

// Tests the process code, its number and its year with separate queries, so a process that fails
// in two of them gets two log entries.
void TModuloVerificacoes::Verificar_Formato_Processo()
{
    using namespace Licitacao_;
    // Reads the row CdsAux8 stands on, so it may be called only from within the row callback.
    const auto cauda = [this] {
        return Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Proc. Licit.: ") + Aux8(QStringLiteral("PROCLIC"))
               + QStringLiteral(" - ") + Aux8(QStringLiteral("LICIT"));
    };
    // An entry holds the condition, the log title and the start of the advice. A further format
    // needs just another entry, provided its condition uses the alias C and its texts suit the
    // columns `cauda` appends.
    const struct {
        QString condicao;
        const char* titulo;
        const char* conserto;
    } formatos[] = {
        {SQL_Fora_Padrao(QStringLiteral("C.PROCLIC"), QStringLiteral("______/__"), 8),
         "Processo Licitatório fora do padrão do sistema!", "Verificar a formatação do Proc. Licit. -  Entidade: "},
        {SQL_Poucos_Digitos(QStringLiteral("C.NUMERO"), 6), "Número do Processo Licitatório fora do padrão do sistema!",
         "Verificar a formatação do nº do Proc. Licit. -  Entidade: "},
        {SQL_Poucos_Digitos(QStringLiteral("C.ANO"), 4), "Ano do Processo Licitatório fora do padrão do sistema!",
         "Verificar a formatação do ano do Proc. Licit. -  Entidade: "},
    };
    for (const auto& f : formatos) {
        // A fresh list for each round: DoEscopo appends EMPRESA, and a list shared by the rounds
        // would collect it three times.
        TValores v;
        const QString escopo = DoEscopo(QStringLiteral("C"), CodEntidade, v);
        Para_Cada_Linha(QStringLiteral("SELECT C.EMPRESA, C.NUMERO, C.ANO, C.PROCLIC, C.DATAE, C.LICIT FROM CADLIC C "
                                       "WHERE ")
                            + f.condicao + escopo + QStringLiteral(" ORDER BY C.NUMLIC"),
                        v, [&] {
                            // The titles are plain char texts with accented letters, so they are
                            // decoded as UTF-8; Latin-1 would garble them.
                            Gravar_Log({QString::fromUtf8(f.titulo), Descricao_Padrao(),
                                        QString::fromUtf8(f.conserto) + cauda(), false});
                        });
    }

    CdsAux8.Close();
}

// Tries out a statement that names a recent column and logs a request to update the definitions
// when it fails. `script` goes into that message and nowhere else.
void TModuloVerificacoes::Verificar_Definicao_Tabela(const char* sql, const char* script)
{
    // A database whose table definitions lag behind lacks the column `sql` reads.
    try {
        // The rows do not matter, hence the empty callback. An unknown column already fails when
        // the statement is prepared, so the test also works on an empty table, and FIRST 1 keeps
        // the reading short on a full one.
        Para_Cada_Linha(QString::fromLatin1(sql), {}, [] {});
    } catch (const std::exception&) {
        // The exception ends here, so the caller goes on with its remaining checks.
        Gravar_Log({QStringLiteral("Atualizar as Definições de Tabela (TABDEF)!"), QStringLiteral("TABDEF desatualizado"),
                    QStringLiteral("Atualizar as Definições de Tabela (TABDEF). script mínimo: ")
                        + QString::fromLatin1(script) + QStringLiteral("  "),
                    true});
    }
    CdsAux8.Close();
}

// Runs the format and definition checks, then the repair of the court class, then the two checks
// that read that class. The repair has to come before the check on the phases: there a blank class
// counts as '1' and is passed over, while a blank that the repair turned into '2' is examined.
void TModuloVerificacoes::Verificar_Processo_Licitatorio()
{
    using namespace Licitacao_;
    Verificar_Formato_Processo();
    Verificar_Definicao_Tabela("select first 1 lotelic from cadobra", "19562");
    Verificar_Definicao_Tabela("select first 1 ORGAORESPLIC_TCE from cadlic", "20367");

    // The court class of the entity's processes not yet sent.
    {
        TValores v;
        // This text and `v` serve the probe and the three updates alike, so the repair keeps to
        // the entity and base that were probed.
        const QString escopo = DoEscopo(QStringLiteral("CADLIC"), CodEntidade, v);
        bool aReparar = false;
        // One process of class '2' whose LICIT contains DISP or INEX is enough to start the three
        // updates; blank classes alone do not start them. FIRST 1 suffices, as only the existence
        // of such a row counts.
        Para_Cada_Linha(QStringLiteral("SELECT FIRST 1 CADLIC.NUMLIC FROM CADLIC WHERE CADLIC.EXECUCAO_OBRA = '2' AND ")
                            + QString::fromLatin1(kDispensa) + escopo,
                        v, [&] { aReparar = CdsAux8.FieldByName(QStringLiteral("NUMLIC")).AsInteger() > 0; });
        // The reading is closed before the updates touch the same table.
        CdsAux8.Close();
        // Without the data module there is no connection to repair on; the repair is skipped and
        // the checks below still run.
        if (aReparar && DM) {
            // Ends each of the three updates, so none reaches a process already sent or one of
            // another entity. It contains :EMPRESA, which is why `v` accompanies each command.
            const QString comum = QStringLiteral(" AND ") + QString::fromLatin1(kNaoEnviado) + escopo;
            // The conditions exclude one another, so no process is changed twice: the first and
            // third differ in kDispensa, the second requires CARONA 'S' where the others require
            // 'N'. With class and CARONA blank, a LICIT of 'DISPENSA' gives '3' and a null LICIT
            // gives '2'. A process with CARONA 'S' and no price register keeps its class.
            const std::vector<std::pair<QString, TValores>> comandos = {
                {QStringLiteral("UPDATE CADLIC SET EXECUCAO_OBRA = '3' WHERE ") + QString::fromLatin1(kClasseAberta)
                     + QStringLiteral(" AND ") + QString::fromLatin1(kDispensa) + QStringLiteral(" AND ")
                     + QString::fromLatin1(kCarona) + QStringLiteral(" = 'N'") + comum,
                 v},
                {QStringLiteral("UPDATE CADLIC SET EXECUCAO_OBRA = '4' WHERE ") + QString::fromLatin1(kClasseAberta)
                     + QStringLiteral(" AND COALESCE(NULLIF(TRIM(CADLIC.REGISTROPRECO), ''), 'N') = 'S' AND ")
                     + QString::fromLatin1(kCarona) + QStringLiteral(" = 'S'") + comum,
                 v},
                // Rows already '2' are left untouched, so the audit shows only real changes.
                {QStringLiteral("UPDATE CADLIC SET EXECUCAO_OBRA = '2' WHERE ") + QString::fromLatin1(kClasseAberta)
                     + QStringLiteral(" AND CADLIC.EXECUCAO_OBRA IS DISTINCT FROM '2' AND NOT ")
                     + QString::fromLatin1(kDispensa).replace(QStringLiteral("CADLIC.LICIT"),
                                                              QStringLiteral("COALESCE(CADLIC.LICIT, '')"))
                     + QStringLiteral(" AND ") + QString::fromLatin1(kCarona) + QStringLiteral(" = 'N'") + comum,
                 v},
            };
            // The guard below runs statements as soon as it is built, so the connection has to be
            // open by then.
            if (!DM->Conexao.Connected())
                DM->Conexao.Open();
            // It must be a named object declared before the repair: it lives to the end of this
            // block, so the old value returns after the updates, or when they throw. An unnamed
            // temporary would restore it at once.
            TravaDiarioLiberada trava(DM->Conexao);
            Executar_Reparo(comandos);
        }
    }

    // Article 75 processes of the month whose court class says otherwise.
    {
        // Month and year are bound as numbers because EXTRACT yields numbers; a month held as '05'
        // becomes 5.
        TValores v{{QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                   {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};
        const QString escopo = DoEscopo(QStringLiteral("C"), CodEntidade, v);
        // The comma after the numeral keeps the items apart: 'Art. 75, I,' does not match a text
        // with 'Art. 75, II,' or 'Art. 75, III,'. A null class is read as an empty text, so a
        // process without one counts as different from '1' and is logged.
        Para_Cada_Linha_Achada(
            QStringLiteral("SELECT C.NUMLIC, C.PROCLIC, C.LICIT, C.ARTIGO_INCISO FROM CADLIC C "
                           "WHERE C.ARTIGO_INCISO IS NOT NULL "
                           "AND (C.ARTIGO_INCISO LIKE '%Art. 75, I,%' OR C.ARTIGO_INCISO LIKE '%Art. 75, II,%') "
                           "AND COALESCE(C.EXECUCAO_OBRA, '') <> '1' "
                           "AND EXTRACT(MONTH FROM C.DATAE) = :MES AND EXTRACT(YEAR FROM C.DATAE) = :ANO")
                + escopo + QStringLiteral(" ORDER BY C.NUMLIC"),
            v, QStringLiteral("NUMLIC"), [&] {
                Gravar_Log({QStringLiteral("Proc. Licit: ") + Aux8(QStringLiteral("PROCLIC")) + QStringLiteral(" - ")
                                + Aux8(QStringLiteral("LICIT")),
                            Aux8(QStringLiteral("ARTIGO_INCISO"))
                                + QStringLiteral(" < > Tipo Modalidade da Licitação diferente informado na aba Tribunal "
                                                 "de Contas"),
                            QStringLiteral("Verificar a divergência no COMPRAS >> LICITAÇÃO >> CAD.LICITAÇÃO >> TRIBUNAL "
                                           "DE CONTAS >> TIPO MODALIDADE DA LICITAÇÃO "),
                            false});
            });
    }

    // Processes with a notice published in the month (or, where the year
    // says so, rectified in it) and no sequence of phases.
    {
        TValores v{{QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                   {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};
        const QString escopo = DoEscopo(QStringLiteral("C"), CodEntidade, v);
        // Finds the notices of the month for one process. The base is compared with IS NOT
        // DISTINCT FROM so that two null bases count as equal, which a plain equals sign would not
        // allow.
        const QString doMes = QStringLiteral("P2.NUMLIC = C.NUMLIC AND P2.DB IS NOT DISTINCT FROM C.DB AND "
                                             "P2.EDITAL = 'S' AND EXTRACT(MONTH FROM P2.DATA) = :MES AND "
                                             "EXTRACT(YEAR FROM P2.DATA) = :ANO");
        // This switch changes the join and the filter together. With it, the LEFT JOIN keeps
        // processes without a notice in the month, and `noMes` then asks for a notice or a
        // rectification. A notice of April rectified in May is thus examined in May; without the
        // switch it is not.
        const bool retificacao = perfil().fasesPelaRetificacao;
        // Empty without the switch, since the inner join alone already demands a notice in the
        // month. With the LEFT JOIN and no such filter, processes of other months would come
        // through.
        const QString noMes =
            retificacao ? QStringLiteral("AND (P.CODPUBL IS NOT NULL OR (EXTRACT(MONTH FROM C.DTRETIF) = :MES "
                                         "AND EXTRACT(YEAR FROM C.DTRETIF) = :ANO)) ")
                        : QString();
        // MAX(CODPUBL) picks a single notice, so several notices in one month do not repeat the
        // process. A null or blank class is read as '1' and left out; a null or blank sequence of
        // phases counts as not given.
        Para_Cada_Linha_Achada(
            QStringLiteral("SELECT C.NUMLIC, C.PROCLIC, C.LICIT, P.CODPUBL FROM CADLIC C "
                           "JOIN MODLICANO MA ON MA.PK_MODLICANO = C.FK_MODLICANO "
                           "JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC ")
                + (retificacao ? QStringLiteral("LEFT ") : QString())
                + QStringLiteral("JOIN PUBLICLIC P ON P.NUMLIC = C.NUMLIC AND P.DB IS NOT DISTINCT FROM C.DB "
                                 "AND P.CODPUBL = (SELECT MAX(P2.CODPUBL) FROM PUBLICLIC P2 WHERE ")
                + doMes
                + QStringLiteral(") WHERE (M.DESCMODLEI LIKE '%TOMADA%' OR M.DESCMODLEI LIKE '%CONVITE%' "
                                 "OR M.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR M.DESCMODLEI LIKE '%LEIL%' "
                                 "OR M.DESCMODLEI LIKE '%PREGÃO%' OR M.DESCMODLEI LIKE '%CONCURSO%') "
                                 "AND M.DESCMODLEI NOT LIKE '%DISPENSA%' "
                                 "AND COALESCE(NULLIF(TRIM(C.EXECUCAO_OBRA), ''), '1') <> '1' "
                                 "AND COALESCE(TRIM(C.SEQUENCIAFASES_TCE), '') = '' ")
                + noMes + escopo + QStringLiteral(" ORDER BY C.NUMLIC"),
            v, QStringLiteral("NUMLIC"), [&] {
                Gravar_Log({QStringLiteral("Proc. Licit: ") + Aux8(QStringLiteral("PROCLIC")) + QStringLiteral(" - ")
                                + Aux8(QStringLiteral("LICIT")),
                            QStringLiteral("Sequencia de fases não informada(Inversão de fases)"),
                            QStringLiteral("Informe em COMPRAS >> LICITAÇÃO >> CAD.LICITAÇÃO >> TRIBUNAL DE CONTAS >> "
                                           "SEQUÊNCIA DE FASES "),
                            false});
            });
    }
    CdsAux8.Close();
}

// Logs the items that a supplier holds at differing unit values within one process, for processes
// with an item marked in ITEM_LC147.
void TModuloVerificacoes::Verificar_Cota_Reservada()
{
    // The month is bound as a number for EXTRACT, the year as the text AnoAtu for the comparison
    // with the column C.ANO.
    TValores v{{QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}, {QStringLiteral("ANO"), Variant(AnoAtu)}};
    const QString escopo = Licitacao_::DoEscopo(QStringLiteral("C"), CodEntidade, v);
    // Describes the rows that share process, product, supplier, status and cost centre with P.
    // SUBEM_ORIGEM takes precedence over SUBEM, so a row split off from another is matched by the
    // number it came from.
    const QString mesmoItem = QStringLiteral(
        "P2.NUMLIC = P.NUMLIC AND P2.DB IS NOT DISTINCT FROM P.DB AND P2.CADPRO = P.CADPRO AND P2.CODIF = P.CODIF "
        "AND COALESCE(P2.SUBEM_ORIGEM, P2.SUBEM) = COALESCE(P.SUBEM_ORIGEM, P.SUBEM) AND P2.STATUS = P.STATUS "
        "AND P2.CODCCUSTO = P.CODCCUSTO");
    // The EXISTS on VAUN1 demands a matching row with another value: 10.00 and 12.00 are reported,
    // 10.00 twice is not. The numbers 5, 6 and 7 in GROUP BY are positions in the SELECT list
    // (supplier, product, cost centre), so a column inserted before them requires new numbers.
    // Grouping gives one log entry for the rows of an item instead of one for each row.
    Para_Cada_Linha_Achada(
        QStringLiteral("SELECT C.PROCLIC, C.EMPRESA, C.LICIT, C.NUMLIC, "
                       "P.CODIF || ' - ' || F.NOME AS FORNECEDOR, P.CADPRO || ' - ' || E.DISC1 AS PRODUTO, "
                       "P.CODCCUSTO || ' - ' || CC.DESCR AS CENTRO_CUSTO "
                       "FROM CADPRO P "
                       "JOIN CADLIC C ON C.NUMLIC = P.NUMLIC AND C.DB IS NOT DISTINCT FROM P.DB "
                       "JOIN CADEST E ON E.CADPRO = P.CADPRO AND E.DB IS NOT DISTINCT FROM P.DB "
                       "JOIN DESFOR F ON F.CODIF = P.CODIF AND F.DB IS NOT DISTINCT FROM P.DB "
                       "JOIN CENTROCUSTO CC ON CC.CODCCUSTO = P.CODCCUSTO AND CC.DB IS NOT DISTINCT FROM P.DB "
                       "WHERE COALESCE(P.SUBEM_ORIGEM, P.SUBEM) = 1 AND P.STATUS = 'C' AND C.COMP = '3' "
                       "AND EXTRACT(MONTH FROM C.DTHOM) = :MES AND C.ANO = :ANO "
                       "AND EXISTS (SELECT 1 FROM CADPROLIC_DETALHE D WHERE D.NUMLIC = P.NUMLIC "
                       "AND D.DB IS NOT DISTINCT FROM P.DB AND D.CADPRO = P.CADPRO AND D.ITEM_LC147 > 0) "
                       "AND EXISTS (SELECT 1 FROM CADPRO P2 WHERE ")
            + mesmoItem + QStringLiteral(" AND P2.VAUN1 <> P.VAUN1)") + escopo
            + QStringLiteral(" GROUP BY C.PROCLIC, C.EMPRESA, C.LICIT, C.NUMLIC, 5, 6, 7 HAVING COUNT(*) > 1 "
                             "ORDER BY C.PROCLIC"),
        v, QStringLiteral("NUMLIC"), [&] {
            Gravar_Log({QStringLiteral("Processo Licitatório com Cota Reservada e valores distintos!"),
                        QStringLiteral("Cota Reservada não está previsto no Layout do TCE - MG - SICOM!"),
                        QStringLiteral("Verificar os itens do Proc. Licit. - ") + Aux8(QStringLiteral("PROCLIC"))
                            + QStringLiteral(" - Entidade: ") + Aux8(QStringLiteral("EMPRESA"))
                            + QStringLiteral(" - Fornec.: ") + Aux8(QStringLiteral("FORNECEDOR"))
                            + QStringLiteral(" - Produto: ") + Aux8(QStringLiteral("PRODUTO"))
                            + QStringLiteral(" - Centro Custo: ") + Aux8(QStringLiteral("CENTRO_CUSTO")),
                        false});
        });
    CdsAux8.Close();
}

// Logs the entity's purchase requests whose number does not fit the mask of five places, a slash
// and two more, such as '00012/24'; the 7 counts the places without the slash.
void TModuloVerificacoes::Verificar_Solicitacao()
{
    TValores v;
    const QString escopo = Licitacao_::DoEscopo(QStringLiteral("O"), CodEntidade, v);
    Para_Cada_Linha(QStringLiteral("SELECT O.EMPRESA, O.NUM, O.ANO, O.NUMORC, O.DESCR FROM CADORC O WHERE ")
                        + SQL_Fora_Padrao(QStringLiteral("O.NUMORC"), QStringLiteral("_____/__"), 7) + escopo
                        + QStringLiteral(" ORDER BY O.EMPRESA, O.ANO, O.NUM"),
                    v, [this] {
                        Gravar_Log({QStringLiteral("Número da Solicitação fora do padrão do sistema!"),
                                    Descricao_Padrao(),
                                    QStringLiteral("Verificar a formatação da Solicitação no COMPRAS!  Entidade: ")
                                        + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Solicitação: ")
                                        + Aux8(QStringLiteral("NUMORC")) + QStringLiteral(" - Descrição: ")
                                        + Aux8(QStringLiteral("DESCR")),
                                    false});
                    });
    CdsAux8.Close();
}

// Logs product codes that do not fit three groups of three, such as '001.002.003'.
void TModuloVerificacoes::Verificar_Formato_Produto()
{
    // The product register has no entity column: the client base's whole.
    {
        // Stays empty: the statement is limited by the base alone, so there is no EMPRESA to bind.
        TValores v;
        const QString base = TModuloVerificacoes::SQL_Da_Base(QStringLiteral("E"));
        // Both joins are inner ones, so a product whose group or subgroup is not registered in the
        // same base is not looked at here.
        Para_Cada_Linha(QStringLiteral("SELECT E.CADPRO, E.DISC1 FROM CADEST E "
                                       "JOIN CADSUBGR S ON S.GRUPO = E.GRUPO AND S.SUBGRUPO = E.SUBGRUPO "
                                       "AND S.DB = E.DB "
                                       "JOIN CADGRUPO G ON G.GRUPO = E.GRUPO AND G.DB = E.DB WHERE ")
                            + SQL_Fora_Padrao(QStringLiteral("E.CADPRO"), QStringLiteral("___.___.___"), 9) + base
                            + QStringLiteral(" ORDER BY E.CADPRO"),
                        v, [this] {
                            Gravar_Log({QStringLiteral("Código do Produto fora do padrão do sistema!"),
                                        Descricao_Padrao(),
                                        QStringLiteral("Verificar a formatação do Código do Produto no COMPRAS!  Cod. "
                                                       "Produto: ")
                                            + Aux8(QStringLiteral("CADPRO")) + QStringLiteral(" - Descrição: ")
                                            + Aux8(QStringLiteral("DISC1")),
                                        false});
                        });
    }
    CdsAux8.Close();
}

// Checks the form of the product codes, then the contract items that point to no product, and last
// shortens the court codes of the units of measure.
void TModuloVerificacoes::Verificar_Codigo_Produto()
{
    Verificar_Formato_Produto();

    // Items of this year's and last year's contracts of the entity whose
    // product is missing; a contract code without a two-digit year at its
    // sixth character has no year to compare (its code is reported by the
    // contract check).
    {
        const int ano = AnoAtu.toInt();
        // Two-digit years are compared: for 2025 ANTERIOR is 24, so '0012/25' and '0012/24' are
        // examined and '0012/23' is not. EMPRESA is set by hand because it belongs to the contract
        // in the EXISTS, not to the item's alias that DoEscopo would use.
        TValores v{{QStringLiteral("ANTERIOR"), Variant(qint64((ano - 1) % 100))},
                   {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        const QString base = TModuloVerificacoes::SQL_Da_Base(QStringLiteral("I"));
        // The last two digits of the exercise as text, '25' for '2025', the form in which
        // ANO_CONTRATO comes back.
        const QString atual = AnoAtu.mid(2, 2);
        // The CAST sits inside a CASE because SQL does not promise to test AND conditions in their
        // written order; on a code such as 'ABC' a bare CAST could stop the query. The CASE gives
        // null there, and the comparison drops the row. Asking for the contract with EXISTS keeps
        // an item from being repeated when several contracts share its code.
        Para_Cada_Linha(
            QStringLiteral("SELECT I.CADPRO, I.DESCR, I.CONTRATO, SUBSTRING(I.CONTRATO FROM 6 FOR 2) AS ANO_CONTRATO "
                           "FROM CONTRATOSITEMLICIT I "
                           "WHERE NOT EXISTS (SELECT 1 FROM CADEST E WHERE E.CADPRO = I.CADPRO "
                           "AND E.DB IS NOT DISTINCT FROM I.DB) "
                           "AND (CASE WHEN SUBSTRING(I.CONTRATO FROM 6 FOR 2) SIMILAR TO '[0-9]{2}' "
                           "THEN CAST(SUBSTRING(I.CONTRATO FROM 6 FOR 2) AS INTEGER) END) >= :ANTERIOR "
                           "AND EXISTS (SELECT 1 FROM CONTRATOS K WHERE K.CODIGO = I.CONTRATO "
                           "AND K.DB IS NOT DISTINCT FROM I.DB AND K.EMPRESA = :EMPRESA)")
                + base + QStringLiteral(" ORDER BY I.CONTRATO, I.CADPRO"),
            v, [&] {
                // The last value depends on the contract's year: false for one of the current
                // exercise, true for the others.
                Gravar_Log({QStringLiteral("Produto nos itens de contratos não cadastrado no Compras"),
                            QStringLiteral("Produto não cadastrado no Compras!"),
                            QStringLiteral("Verificar o Cadastro do Produto no COMPRAS!  Cod. Produto: ")
                                + Aux8(QStringLiteral("CADPRO")) + QStringLiteral(" - Descrição: ")
                                + Aux8(QStringLiteral("DESCR")) + QStringLiteral(" - Utilizado no Contrato : ")
                                + Aux8(QStringLiteral("CONTRATO")),
                            Aux8(QStringLiteral("ANO_CONTRATO")) != atual});
            });
    }

    // Court codes of the units of measure longer than three characters keep
    // their last three (the register is shared by every base).
    bool aReparar = false;
    // Probes first, so that no update is issued when no code is too long.
    Para_Cada_Linha(QStringLiteral("SELECT FIRST 1 SIGLA_TCE FROM CADUNIMEDIDA WHERE CHAR_LENGTH(SIGLA_TCE) >= 4"), {},
                    [&] { aReparar = true; });
    CdsAux8.Close();
    // The code is filled up to six characters with zeros on the left, and the three from the
    // fourth on are kept: '1234' becomes '001234' and then '234'. The WHERE passes over codes
    // without a fourth character, so those of three or fewer stay as they are.
    if (aReparar)
        Executar_Reparo({{QStringLiteral(" update cadunimedida set sigla_tce= substring(lpad(sigla_tce,6,0) from 4 "
                                         "for 3)   where substring(sigla_tce from 4 for 1)<>'' "),
                          {}}});
}

// Logs contract codes that do not fit four places, a slash and two more. Verificar_Codigo_Produto
// relies on this form when it reads the year from the sixth character, so the mask and that
// position belong together.
void TModuloVerificacoes::Verificar_Formato_Contrato()
{
    using namespace Licitacao_;
    {
        TValores v;
        const QString escopo = DoEscopo(QStringLiteral("K"), CodEntidade, v);
        Para_Cada_Linha(QStringLiteral("SELECT K.EMPRESA, K.CODIGO, K.ANO FROM CONTRATOS K WHERE ")
                            + SQL_Fora_Padrao(QStringLiteral("K.CODIGO"), QStringLiteral("____/__"), 6) + escopo
                            + QStringLiteral(" ORDER BY K.ANO, K.CODIGO, K.EMPRESA"),
                        v, [this] {
                            Gravar_Log({QStringLiteral("Código do Contrato fora do padrão do sistema!"),
                                        Descricao_Padrao(),
                                        QStringLiteral(" Verificar a formatação do contrato -  Entidade: ")
                                            + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Contrato: ")
                                            + Aux8(QStringLiteral("CODIGO")) + QStringLiteral(" - Ano Contrato: ")
                                            + Aux8(QStringLiteral("ANO")),
                                        false});
                        });
    }
    CdsAux8.Close();
}

// One routine for the two kinds of contract terms, whose tables share the columns read here; the
// flag chooses the table and the texts.
void TModuloVerificacoes::Verificar_Termos_Contrato(bool apostilamento)
{
    using namespace Licitacao_;
    // The parameters are captured by reference in the row callback, which is sound because the
    // rows are read before this lambda returns.
    const auto termos = [this](const char* tabela, const char* titulo, const char* conserto, const char* rotulo) {
        TValores v;
        const QString escopo = DoEscopo(QStringLiteral("K"), CodEntidade, v);
        // A table name cannot be bound as a parameter, so it is put into the text; the callers
        // below pass constants. The entity is taken from the contract through the join, so a term
        // without FK_CONTRATOS is not examined.
        Para_Cada_Linha(QStringLiteral("SELECT K.EMPRESA, T.CONTRATO, T.TERMO, T.DTLAN FROM %1 T "
                                       "JOIN CONTRATOS K ON K.PK_CONTRATOS = T.FK_CONTRATOS WHERE ")
                                .arg(QString::fromLatin1(tabela))
                            + SQL_Fora_Padrao(QStringLiteral("T.TERMO"), QStringLiteral("_____/__"), 7) + escopo
                            + QStringLiteral(" ORDER BY T.DTLAN"),
                        v, [&] {
                            Gravar_Log({QString::fromUtf8(titulo), Descricao_Padrao(),
                                        QString::fromUtf8(conserto) + Aux8(QStringLiteral("EMPRESA"))
                                            + QStringLiteral(" - Contrato: ") + Aux8(QStringLiteral("CONTRATO"))
                                            + QString::fromUtf8(rotulo) + Aux8(QStringLiteral("TERMO")),
                                        false});
                        });
    };
    if (apostilamento)
        termos("CONTRATOSAPOSTILAMENTO", "Termo de Apostilamento de Contrato fora do padrão do sistema!",
               "Verificar a formatação do Termo de Apostilamento do Contrato -  Entidade: ",
               " - Termo de Apostilamento de Contrato: ");
    else
        termos("CONTRATOSADITAMENTO", "Termo de Aditivo de Contrato fora do padrão do sistema!",
               "Verificar a formatação do Termo de Contrato -  Entidade: ", " - Termo Contrato: ");
    CdsAux8.Close();
}

// Checks the contract codes and the amendment terms, then fills in missing links, and ends with
// the apostille terms.
void TModuloVerificacoes::Verificar_Codigo_Contrato()
{
    Verificar_Formato_Contrato();
    Verificar_Termos_Contrato(false);

    // The links the suite's contract screen left empty, within the client
    // base (these tables have no entity column). An amended item is only
    // given an amendment that exists, and a person only the one contract of
    // that code, so no marker is lost and no row goes to another entity.
    {
        TValores v;
        const QString base = TModuloVerificacoes::SQL_Da_Base(QStringLiteral("A"));
        bool aReparar = false;
        // The probe is wider than the update: it does not look at CODADIT, so the repair may run
        // and change no row.
        Para_Cada_Linha(QStringLiteral("SELECT FIRST 1 A.PK_CONTRATOS_ITENSADIT FROM CONTRATOS_ITENSADIT A "
                                       "WHERE A.FK_CONTRATOSADITAMENTO IS NULL")
                            + base,
                        v, [&] { aReparar = true; });
        CdsAux8.Close();
        if (aReparar) {
            // Used both to find the amendment and to test that it exists. The two must agree:
            // where MAX finds nothing it yields null, which would overwrite CODADIT.
            const QString mesmoTermo = QStringLiteral("D.CONTRATO = A.CONTRATO AND D.TERMO = A.TERMO "
                                                      "AND D.DB IS NOT DISTINCT FROM A.DB");
            // With a CODADIT of -1 and the amendments 7 and 9 for the same contract and term, the
            // item gets 9. Items whose CODADIT is zero, positive or null are left alone.
            Executar_Reparo({{QStringLiteral("UPDATE CONTRATOS_ITENSADIT A SET A.CODADIT = (SELECT MAX(D.CODIGO) "
                                             "FROM CONTRATOSADITAMENTO D WHERE ")
                                  + mesmoTermo
                                  + QStringLiteral(") WHERE A.FK_CONTRATOSADITAMENTO IS NULL AND A.CODADIT < 0 "
                                                   "AND EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO D WHERE ")
                                  + mesmoTermo + QStringLiteral(" AND D.CODIGO IS NOT NULL)") + base,
                              v}});
        }
    }
    {
        TValores v;
        const QString base = TModuloVerificacoes::SQL_Da_Base(QStringLiteral("P"));
        bool aReparar = false;
        Para_Cada_Linha(QStringLiteral("SELECT FIRST 1 P.PK_CPFCONTRATOS FROM CPFCONTRATOS P "
                                       "WHERE P.FK_CONTRATOS IS NULL")
                            + base,
                        v, [&] { aReparar = true; });
        CdsAux8.Close();
        if (aReparar) {
            // The code and the base alone decide the match, as no entity is available on this
            // side; the count in the update makes up for that.
            const QString doCodigo = QStringLiteral("K.CODIGO = P.CONTRATO AND K.DB IS NOT DISTINCT FROM P.DB");
            // The count of 1 means that MAX has a single key to choose from. If two contracts of
            // the base share the code, the count is 2 and the link stays empty.
            Executar_Reparo({{QStringLiteral("UPDATE CPFCONTRATOS P SET P.FK_CONTRATOS = (SELECT MAX(K.PK_CONTRATOS) "
                                             "FROM CONTRATOS K WHERE ")
                                  + doCodigo
                                  + QStringLiteral(") WHERE P.FK_CONTRATOS IS NULL "
                                                   "AND (SELECT COUNT(*) FROM CONTRATOS K WHERE ")
                                  + doCodigo + QStringLiteral(") = 1") + base,
                              v}});
        }
    }

    Verificar_Termos_Contrato(true);
}

// Logs amendment terms of agreements that do not fit five places, a slash and two more. The
// amendment's entity is that of the agreement it is joined to.
void TModuloVerificacoes::Verificar_Termo_Convenio()
{
    TValores v;
    const QString escopo = Licitacao_::DoEscopo(QStringLiteral("V"), CodEntidade, v);
    Para_Cada_Linha(QStringLiteral("SELECT V.EMPRESA, V.CONVENIO, V.NUMCONV, A.TERMO, A.DTLAN FROM CADCONVADITAMENTO A "
                                   "JOIN CADCONV V ON V.PK_CADCONV = A.FK_CADCONV WHERE ")
                        + SQL_Fora_Padrao(QStringLiteral("A.TERMO"), QStringLiteral("_____/__"), 7) + escopo
                        + QStringLiteral(" ORDER BY A.DTLAN"),
                    v, [this] {
                        Gravar_Log({QStringLiteral("Termo de Aditamento de Convênio fora do padrão do sistema!"),
                                    Descricao_Padrao(),
                                    QStringLiteral("Verificar a formatação do Termo de Convênio -  Entidade: ")
                                        + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Convenio cod: ")
                                        + Aux8(QStringLiteral("CONVENIO")) + QStringLiteral(" - Nº: ")
                                        + Aux8(QStringLiteral("NUMCONV")) + QLatin1Char('\r')
                                        + QStringLiteral(" - Termo Convênio: ") + Aux8(QStringLiteral("TERMO")),
                                    false});
                    });
    CdsAux8.Close();
}

// Applies to the year of the bidding modalities the digit rule that Verificar_Formato_Processo
// uses for the year of a process, again with 4 digits. The entity comes from MODLICANO; MODLIC is
// joined for the description shown in the log.
void TModuloVerificacoes::Verificar_Ano_Modalidade()
{
    TValores v;
    const QString escopo = Licitacao_::DoEscopo(QStringLiteral("A"), CodEntidade, v);
    Para_Cada_Linha(QStringLiteral("SELECT A.EMPRESA, A.ULTNUMPRO, A.ANOMOD, M.DESCMOD FROM MODLICANO A "
                                   "JOIN MODLIC M ON M.PK_MODLIC = A.FK_MODLIC WHERE ")
                        + SQL_Poucos_Digitos(QStringLiteral("A.ANOMOD"), 4) + escopo
                        + QStringLiteral(" ORDER BY A.ANOMOD, M.DESCMOD"),
                    v, [this] {
                        Gravar_Log({QStringLiteral("Ano da Modalidade da Licitação fora do padrão do sistema!"),
                                    Descricao_Padrao(),
                                    QStringLiteral("Verificar a formatação do ano da modalidade no COMPRAS!  Entidade: ")
                                        + Aux8(QStringLiteral("EMPRESA")) + QStringLiteral(" - Nº: ")
                                        + Aux8(QStringLiteral("ULTNUMPRO")) + QStringLiteral(" - Ano: ")
                                        + Aux8(QStringLiteral("ANOMOD")) + QStringLiteral(" - Modalidade: ")
                                        + Aux8(QStringLiteral("DESCMOD")),
                                    false});
                    });
    CdsAux8.Close();
}
