/*
 * Writes the month's commitment records 10, 11, 12, 20 and 30 from database selections, with what
 * differs between years supplied by a TAno of SQL parts, rules, field tables and hooks. Gerar
 * drives the run: look-ups go into memory, the selections are opened, and each record 10 row
 * becomes a TEmpenho that is written and followed by its sources and creditors. The field
 * functions, one namespace per record, read that TEmpenho or a dataset's current row, so the
 * dataset must stand on the right row when a record is formatted. Reinforcements and late links
 * follow in loops of their own.
 */
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <span>

namespace EmpenhosMes {

namespace EmpenhosMes_ {

using CamposCds::campo;
using CamposCds::digitosData;

// The amounts as the database keeps them, never through a binary fraction.
constexpr auto& valor = CamposCds::valorExato;

// Digits written as an integer: leading zeros off, empty without a digit.
QString inteiro(const QString& texto)
{
    QString d = Somente_Numeros(texto);
    // Stops at one digit, so "007" gives "7" and "000" gives "0", not an empty text. Ler_Empenho
    // depends on this to tell a term of zero from one without digits.
    while (d.size() > 1 && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    return d;
}

// The part before the first "/" when a "/" stands after the first character.
QString antesDaBarra(const QString& texto)
{
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    // "12/2023" gives "12". A text without a slash (index -1) and one that starts with it (index
    // 0, as in "/2023") come back whole, so the cut never turns a filled number into an empty one.
    return barra > 0 ? texto.left(barra) : texto;
}

// The rows of a commitment's details (its sources, its creditors) by the
// commitment's unit, number and date, in each selection's order. The key is
// kept as numbers that are equal when the texts campo and digitosData read
// are: the number and the date by their values, the unit (and a number that
// is no integer written plainly) by its place among the texts the details
// hold; so a commitment finds its rows without a text made, hashed or
// compared per row, and its key is read once for all its details.
class TLinhasPorEmpenho {
public:
    // The defaulted comparison goes through the members in their declared order: number, day,
    // text, unit. The sort in the constructor, the binary search in linhas and the set in Gerar
    // all use this one order, so a new member takes part in all three at once.
    struct TChave {
        // Stays 0 when the number is no plain integer; texto then tells such keys apart, also from
        // a real number 0, whose texto is kInteiro.
        qint64 numero = 0;
        // The Julian day, or the smallest qint64 when the date is not valid.
        qint64 dia = 0;
        // kInteiro, else the number's text's place.
        int texto = 0;
        // A place from TTextos::lugar: 0 or more for a text some detail holds, negative for one
        // that none holds.
        int unidade = 0;
        friend auto operator<=>(const TChave&, const TChave&) = default;
    };

    // The texts of the details' keys, which the details share.
    class TTextos {
    public:
        // The key of the current row of `cds`; with `novo`, a text not held
        // yet is added, else the key is one no detail holds.
        TChave chave(TClientDataSet& cds, bool novo)
        {
            TChave k;
            // Units and odd numbers take their places from the same map. This mixes nothing up,
            // because the two places are kept in different members of the key.
            k.unidade = lugar(campo(cds, "CODUNIDADE"), novo);
            k.texto = kInteiro;
            const TField& numero = cds.FieldByName(QLatin1StringView("NROEMPENHO"));
            // An integer column is read without making a text. Both branches must give equal keys
            // for equal numbers: the integer 15 and the text "15" both end as numero 15 with texto
            // kInteiro, so selections that return the column in different types still meet.
            if (const Variant& v = numero.Value(); v.type() == Variant::Type::Int) {
                k.numero = v.intValue();
            } else {
                const QString texto = numero.AsString();
                bool ok = false;
                k.numero = texto.toLongLong(&ok);
                // The number is written back to see that nothing was lost. "15" passes; "0015"
                // parses to 15 but is written "15", so it keeps a place of its own and does not
                // match commitment 15. An empty text or "12A" fails the parse itself.
                if (!ok || QString::number(k.numero) != texto) {
                    // Put back to 0 because a text such as "0015" has left 15 here, and the key
                    // must then rest on the text's place alone.
                    k.numero = 0;
                    k.texto = lugar(texto, novo);
                }
            }
            // Every date that is no valid one is written empty.
            const QDate d = cds.FieldByName(QLatin1StringView("DTEMPENHO")).AsDate();
            // The smallest qint64 is no day a valid date gives, so rows without a valid date match
            // each other and none with a date.
            k.dia = d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
            return k;
        }
        // The two members are tested differently on purpose: texto is normally kInteiro, which is
        // negative too, so it must be compared with kSemTexto, while a unit's place is negative
        // only when the text is unknown.
        static bool nenhuma(const TChave& k) { return k.unidade < 0 || k.texto == kSemTexto; }

    private:
        // Negative, so that it cannot be taken for a place, which starts at 0.
        static constexpr int kInteiro = -1;
        // A text no detail holds.
        static constexpr int kSemTexto = -2;

        // Equal texts get the same place, so comparing two places answers whether two texts are
        // equal. Without `novo` the map is left as it is, and looking up a commitment adds nothing
        // to it.
        int lugar(const QString& texto, bool novo)
        {
            if (const auto t = m_textos.constFind(texto); t != m_textos.cend())
                return t.value();
            if (!novo)
                return kSemTexto;
            // The size before the insertion is the next free place: the first text gets 0, the
            // second 1. Nothing is ever taken out of the map, so a place is not given twice.
            const int n = int(m_textos.size());
            m_textos.insert(texto, n);
            return n;
        }

        // Filled while the details are read. A place has a meaning only together with this map, so
        // keys made with two different TTextos must not be compared.
        QHash<QString, int> m_textos;
    };

    // Reads the dataset once from its first row and leaves it at the end. Only record numbers are
    // kept, not the rows, so the dataset must stay open and in the same order for as long as the
    // result of linhas is used with setRecNo. The reference to `textos` is not kept.
    TLinhasPorEmpenho(TClientDataSet& cds, TTextos& textos)
    {
        std::vector<std::pair<TChave, int>> linhas;
        // A negative count is raised to 0 first; cast to size_t as it is, it would ask for an
        // enormous block of memory.
        linhas.reserve(size_t(std::max(cds.RecordCount(), 0)));
        for (cds.First(); !cds.Eof(); cds.Next())
            linhas.emplace_back(textos.chave(cds, true), cds.RecNo());
        // The record numbers grow in the selection's order.
        std::sort(linhas.begin(), linhas.end());
        // The sorted pairs are split into two vectors of the same length, where position i of both
        // belongs to one row. The search then goes over the keys alone, and the record numbers of
        // one key lie side by side and can be handed out as a span.
        m_chaves.reserve(linhas.size());
        m_linhas.reserve(linhas.size());
        for (const auto& [k, linha] : linhas) {
            m_chaves.push_back(k);
            m_linhas.push_back(linha);
        }
    }

    // The record numbers (for setRecNo) of the rows with the key `k` of a
    // commitment (TTextos::chave without `novo`).
    std::span<const int> linhas(const TChave& k) const
    {
        // Every unknown text has the same mark, so such a key names no particular commitment; it
        // has no rows, and the search is spared.
        if (TTextos::nenhuma(k))
            return {};
        // The range is half open. With the sorted keys A, B, B, C and k = B, `de` stands on
        // position 1 and `ate` on position 3, so the result is the 2 record numbers from
        // m_linhas[1]. Without a match both stand on the same place and the span is empty.
        const auto [de, ate] = std::equal_range(m_chaves.begin(), m_chaves.end(), k);
        // The span points into m_linhas and copies nothing, so it is valid only while this object
        // lives.
        return {m_linhas.data() + (de - m_chaves.begin()), size_t(ate - de)};
    }

private:
    // Sorted, as equal_range needs, and with repeats: one entry for each detail row, not for each
    // commitment.
    std::vector<TChave> m_chaves;
    std::vector<int> m_linhas;
};

// The commitment's budget unit: the unit's court code, else organ "0" unit.
// An empty unit court code is no code: the units' file registers that
// unit under its body, "0" and unit, and so every file names it.
const char* const kUnidade = "COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade)";

// A commitment proper: not a reinforcement, an annulment or a zero row.
const char* const kEmpenho = " d.tpem IN ('OR', 'GL', 'ES', 'AD') AND d.vadem <> 0 AND COALESCE(d.reforco, 'N') <> 'S' ";

// CdsAux1's current row: one source of the commitment.
void registro11(TModuloGerador& dm, const TEmpenho& e, const TAno& ano)
{
    // Read once from the current row and given to both the year's hook and the record, so the two
    // see the same source.
    const QString fonte = campo(dm.CdsAux1, "CODFONTERECURSOS");
    // Optional for a year. It runs before the line is written and its result is not used here, so
    // it does not keep the line from going out.
    if (ano.regras.fonte11)
        ano.regras.fonte11(e, fonte);
    dm.Gravar_Linha(Formata_Registro(ano.tabelas.registro11, TValoresFonte{dm, e, fonte}), true);
}

// CdsAux2's current row: a creditor of the commitment. One without
// creditor, or a creditor without document, is sent with the number blank,
// with a warning where the year gives one.
void registro12(TModuloGerador& dm, const TEmpenho& e, const TAno& ano)
{
    // Called without arguments: the hook finds the creditor by itself in CdsAux2's current row, so
    // it must run while the row that Gerar chose is still the current one.
    if (ano.credor)
        ano.credor();
    // Punctuation is dropped, so "12.345-6" becomes "123456". A text without any digit counts as
    // no document in the test below.
    const QString documento = Somente_Numeros(campo(dm.CdsAux2, "NRODOCUMENTO"));
    // The rule governs the warning alone; the record 12 below is written in both cases.
    if (ano.regras.avisarCredorSemDocumento && documento.isEmpty())
        dm.Gravar_Log({QStringLiteral("(12) DOCUMENTO DO CREDOR"), QStringLiteral("NÃO INFORMADO. EMPENHO: ") + e.numero,
                       QStringLiteral("INFORMAR EM: CONTAS > DESPESA > EMPENHO O CREDOR, E EM: CONTAS/COMPRAS >> "
                                      "CADASTRO DE FORNECEDORES O SEU CPF, CNPJ OU DOCUMENTO DE ESTRANGEIRO"),
                       true});
    dm.Gravar_Linha(Formata_Registro(ano.tabelas.registro12, TValoresCredor{dm, e, documento}), true);
}

// CdsAux4's current row: a late link, its checks logged.
void registro30(TModuloGerador& dm, const TAno& ano)
{
    auto c = [&dm](const char* nome) { return campo(dm.CdsAux4, nome); };
    // The contract's number is tried first, then its code, each cut at the slash: "15/2023" goes
    // out as "15". Rows from the agreement half of the selection carry NULL in both columns, and
    // the contract check below asks for a filled `contrato`.
    QString contrato = antesDaBarra(c("CONTRATO_NUMERO"));
    if (contrato.isEmpty())
        contrato = antesDaBarra(c("CONTRATO_KWIM"));
    const QString unidContrato = c("CODUNIDADESUBRESPCONTRATO");
    const QString convenio = c("NROCONVENIO");
    const QString conge = c("NROCONVENIOCONGE");
    // A contract without a managing unit is logged and still sent. The trim is for the test only;
    // the record gets the unit as it was read.
    if (!contrato.isEmpty() && unidContrato.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) UNIDADE ORÇAMENTÁRIA DO CONTRATO"),
                       QStringLiteral("(ERRO SICOM CÓD. 132) NÃO INFORMADO. CONTRATO: ") + c("CONTRATO_KWIM"),
                       QStringLiteral("INFORMAR EM: CONTAS > CADASTROS AUXILIARES > CONTRATOS > CADASTRO > ABA "
                                      "COMPLEMENTOS > CAMPO \"UNIDADE GESTORA\""),
                       false});
    // The hook gets the number after the cut and the fallback, so an empty one tells it that the
    // row has no contract. It is optional, as some layouts have no further check to make on the
    // contract.
    if (ano.vinculo30)
        ano.vinculo30(contrato);
    const QString resolverData = QStringLiteral(
        "INFORMAR EM: CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS (AUXÍLIOS, SUBVENÇÕES E CONTRIBUIÇÕES) > "
        "ABA CONVÊNIOS/TERMOS > CAMPO \"DATA ASSINATURA\"");
    // The selection fills the plain agreement's columns for the kinds 4 to 7 and the congener
    // one's for 1, 2, 3 and 8, so a row reaches at most one of this check and the next. Data gives
    // an empty text for a NULL date as well as for one that is not valid.
    if (!convenio.isEmpty() && Data(dm.CdsAux4, "DATAASSINATURACONVENIO").isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) DATA DE ASSINATURA DO CONVÊNIO"),
                       QStringLiteral("(ERRO SICOM CÓD. 132) NÃO INFORMADO. CONVÊNIO: ") + convenio, resolverData,
                       false});
    if (!conge.isEmpty() && Data(dm.CdsAux4, "DATAASSINATURACONGE").isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) DATA DE ASSINATURA DO CONVÊNIO"),
                       QStringLiteral("(ERRO SICOM CÓD. 132) NÃO INFORMADO. CONVÊNIO: ") + conge, resolverData, false});
    // Written after the checks and whatever they found. The contract's number and unit go in as
    // prepared above; the remaining fields are read from CdsAux4's current row.
    dm.Gravar_Linha(Formata_Registro(ano.tabelas.registro30, TValoresVinculo{dm, contrato, unidContrato}), true);
}

// CdsAux3's current row: a reinforcement of the month.
void registro20(TModuloGerador& dm, const TAno& ano)
{
    // Like the other hooks, optional and run on the current row before its line is written.
    if (ano.reforco)
        ano.reforco();
    dm.Gravar_Linha(Formata_Registro(ano.tabelas.registro20, TValoresReforco{dm}), true);
}

// The contracts' look-up: number and the unit record 10 gives.
QString SQL_Contratos(const TAno& ano)
{
    // Gives each contract by its code with two candidates for its number, the first four
    // characters of the code and the registered number, between which Completar_Empenho chooses.
    // The unit is the year's own expression when it has one, else the first filled of four. An
    // organ and unit that the LEFT JOIN did not find make the concatenation NULL, which leads on
    // to codlo_gestor. "WHERE 1 = 1" gives the appended condition on the base something to follow.
    return QStringLiteral("SELECT c.codigo, SUBSTRING(c.codigo FROM 1 FOR 4) AS nrocontrato1, "
                          "COALESCE(c.contrato_xml, c.contratonum) AS nrocontrato2, ")
           + (ano.unidadeContrato.isEmpty()
                  ? QStringLiteral("COALESCE(NULLIF(TRIM(c.unidade_tce_ant), ''), NULLIF(TRIM(tu.codtce), ''), "
                                   "tu.orgao || '0' || tu.unidade, c.codlo_gestor)")
                  : ano.unidadeContrato)
           + QStringLiteral(" AS codunidade "
                            "FROM contratos c LEFT JOIN tabunidade tu ON tu.codlo = c.codlo_gestor "
                            "AND tu.db = c.db WHERE 1 = 1 ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("c"));
}

// Reads the officers, the procurements and the contracts into memory once, so that completing a
// commitment takes map look-ups and no query for each row. It works on the datasets CdsAux5,
// CdsAux6 and cdsAux7, which the selections of the records do not use.
TConsultas Abrir_Consultas(TModuloGerador& dm, const TAno& ano)
{
    const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    TConsultas r;
    dm.Abrir_Consulta(QStringLiteral("SELECT o.perinici, o.perfinal, o.codlo, o.cpf FROM ordenper o "
                                     "WHERE o.empresa = :EMPRESA AND o.tipo_operacao = '1' ")
                          + dm.SQL_Da_Base(QStringLiteral("o")) + QStringLiteral(" ORDER BY o.pk_ordenper"),
                      dm.CdsAux5, entidade);
    for (; !dm.CdsAux5.Eof(); dm.CdsAux5.Next()) {
        const QString cpf = campo(dm.CdsAux5, "CPF");
        // The officer's document is kept twice, as registered and as digits only; the digits are
        // what the records send.
        r.ordenadores.push_back({dm.CdsAux5.FieldByName(QStringLiteral("PERINICI")).AsDate(),
                                 dm.CdsAux5.FieldByName(QStringLiteral("PERFINAL")).AsDate(),
                                 campo(dm.CdsAux5, "CODLO"), cpf, Somente_Numeros(cpf)});
        // A copy of the officer goes under his unit, still in the order of pk_ordenper. That order
        // decides when periods overlap: Completar_Empenho ends with the last officer that fits,
        // Primeiro_Ordenador with the first.
        r.ordenadoresDaUnidade[r.ordenadores.back().codlo].push_back(r.ordenadores.back());
    }
    // A NULL execucao_obra is read as '2', the value Completar_Empenho asks for before it leaves a
    // commitment with procurement kind 3.
    dm.Abrir_Consulta(QStringLiteral("SELECT lc.nlicitacao, COALESCE(TRIM(cl.execucao_obra), '2') AS execucao_obra, "
                                     "cl.licit, cl.artigo_inciso FROM cadlicitacao lc "
                                     "JOIN cadlic cl ON cl.numlic = lc.numlic WHERE 1 = 1 ")
                          + dm.SQL_Da_Base({"lc", "cl"}),
                      dm.CdsAux6);
    // Keyed by nlicitacao, the same value that record 10 carries as NUMLIC from the commitment.
    for (; !dm.CdsAux6.Eof(); dm.CdsAux6.Next())
        r.licitacoes.emplace(campo(dm.CdsAux6, "NLICITACAO"),
                             TLicitacao{campo(dm.CdsAux6, "EXECUCAO_OBRA"), campo(dm.CdsAux6, "ARTIGO_INCISO")});
    // Keyed by the contract's code, which record 10 gives in its column NROCONTRATO despite that
    // name; the number to send comes from this look-up.
    dm.Abrir_Consulta(SQL_Contratos(ano), dm.cdsAux7);
    for (; !dm.cdsAux7.Eof(); dm.cdsAux7.Next())
        r.contratos.emplace(campo(dm.cdsAux7, "CODIGO"),
                            TContrato{campo(dm.cdsAux7, "NROCONTRATO1"), campo(dm.cdsAux7, "NROCONTRATO2"),
                                      campo(dm.cdsAux7, "CODUNIDADE")});
    // The rows have been copied into `r`, so the three datasets are no longer needed.
    dm.CdsAux5.Close();
    dm.CdsAux6.Close();
    dm.cdsAux7.Close();
    // Read once from the screen, so one choice holds for the whole run.
    r.semLicitacao = dm.CheckBox_Marcado(dm.tela.chLicitacao);
    return r;
}

// The statements of the five selections, as the year's parts assemble them:
// the commitments (CdsAux), their sources (CdsAux1, over the source column
// `fonte`) and creditors (CdsAux2), the reinforcements (CdsAux3) and the late
// links (CdsAux4, none for a layout without them).
struct TSelecoes {
    // An empty registro30 means that the year writes no such record; Abrir_Selecoes and Regras go
    // by that.
    QString registro10, registro11, registro12, registro20, registro30;
};

// Makes texts and opens nothing, which lets Regras use it to show a year's statements. A part the
// year gives replaces the whole expression of its column, and an empty one leaves the common
// expression in place.
TSelecoes Selecoes(const TAno& ano, const QString& fonte)
{
    TSelecoes r;
    const QString unidade = QString::fromLatin1(kUnidade);
    // The commitments of the month on the entity's budgetary lines.
    const QString juncoesMes = QStringLiteral(" FROM despes d "
                                              "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                                              "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db ");
    // Records 10, 11 and 12 all use this condition, so a source or creditor is selected exactly
    // for the commitments that record 10 takes. A change made for one of them only would leave
    // details without a commitment, or a commitment without details.
    const QString ondeMes = QStringLiteral("WHERE") + QString::fromLatin1(kEmpenho)
                            + QStringLiteral("AND dd.empresa = :EMPRESA AND dd.extra = 'N' AND ")
                            + TModuloGerador::SQL_No_Mes(QStringLiteral("d.datae")) + QLatin1Char(' ')
                            + TModuloGerador::SQL_Da_Base(QStringLiteral("dd"));
    // Signed in the exercise up to the month, or earlier.
    const auto assinado = &SQL_Assinado;
    // A missing description becomes '' so that the LIKE tests below are false and not unknown.
    const QString modalidade = QStringLiteral("COALESCE(ml.descmodlei, '')");
    // NULL counts as 'N', so a procurement where the mark was not filled is treated as one without
    // a public call.
    const QString semChamada = QStringLiteral("COALESCE(cl.chamadapub, 'N') <> 'S'");
    const QString lei14133 =
        QStringLiteral("COALESCE((SELECT p.numero FROM pega_numero(cl.artigo_inciso) p), '') LIKE '%14133%'");
    // modal("DISPENSA") gives COALESCE(ml.descmodlei, '') LIKE '%DISPENSA%'. The name goes into
    // the statement as it is, so it must be a fixed word without quotes.
    auto modal = [&](const char* nome) {
        return modalidade + QStringLiteral(" LIKE '%") + QString::fromLatin1(nome) + QStringLiteral("%'");
    };
    // Without a contract, or with ataregpreco 'S', the code is '2'. A contract signed by the month
    // gives '1' when it belongs to the same entity and '3' when to another; one signed later gives
    // '4' or '5'. In a run for March, an own contract signed on 10 April gives '4'. A NULL signing
    // date makes the test unknown and so falls to the ELSE, '4' or '5'.
    const QString despContrato =
        !ano.despContrato10.isEmpty()
            ? ano.despContrato10
            : QStringLiteral("CASE WHEN c.codigo IS NULL OR c.ataregpreco = 'S' THEN '2' WHEN ") + assinado("c.dtassi")
                  + QStringLiteral(" THEN (CASE WHEN c.empresa = dd.empresa THEN '1' ELSE '3' END) "
                                   "ELSE (CASE WHEN c.empresa = dd.empresa THEN '4' ELSE '5' END) END");
    // Kinds 4 to 7 are plain agreements, and the next expression takes 1, 2, 3 and 8 as congener
    // ones. The two lists share no kind, so one agreement is '1' or '4' in one of the columns and
    // '2' in the other. '4' stands for one not signed by the month.
    const QString despConvenio = !ano.despConvenio10.isEmpty()
                                     ? ano.despConvenio10
                                     : QStringLiteral("CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN (CASE WHEN ")
                                           + assinado("cv.dtassi") + QStringLiteral(" THEN '1' ELSE '4' END) ELSE '2' END");
    const QString despConge = !ano.despConge10.isEmpty()
                                  ? ano.despConge10
                                  : QStringLiteral("CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN (CASE WHEN ")
                                        + assinado("cv.dtassi") + QStringLiteral(" THEN '1' ELSE '4' END) ELSE '2' END");
    // The procurement's own code when it is filled; a blank one, or no procurement at all, gives
    // the year's code for none.
    const QString despLicitacao = !ano.despLicitacao10.isEmpty()
                                      ? ano.despLicitacao10
                                      : QStringLiteral("COALESCE(NULLIF(TRIM(cl.execucao_obra), ''), '")
                                            + ano.regras.semLicitacao + QStringLiteral("')");
    // The first branch that holds decides. Without a public call, INEXIGIBILIDADE gives 2 and
    // DISPENSA 1, or 6 and 5 when registropreco is 'S' and the article names 14133; with a public
    // call they give 3 and 4. A DISPENSA with chamadapub NULL and registropreco 'N' is therefore
    // 1. Anything else is 0, and so is a row without a public call whose registropreco is NULL,
    // since neither comparison holds for NULL.
    const QString tipoProcesso = !ano.tipoProcesso10.isEmpty() ? ano.tipoProcesso10 :
        QStringLiteral("CASE WHEN ") + modal("INEXIGIBILIDADE") + QStringLiteral(" AND ") + semChamada
        + QStringLiteral(" AND cl.registropreco <> 'S' THEN 2 WHEN ") + modal("DISPENSA") + QStringLiteral(" AND ")
        + semChamada + QStringLiteral(" AND cl.registropreco <> 'S' THEN 1 WHEN ") + modal("INEXIGIBILIDADE")
        + QStringLiteral(" AND ") + semChamada + QStringLiteral(" AND cl.registropreco = 'S' AND ") + lei14133
        + QStringLiteral(" THEN 6 WHEN ") + modal("DISPENSA") + QStringLiteral(" AND ") + semChamada
        + QStringLiteral(" AND cl.registropreco = 'S' AND ") + lei14133 + QStringLiteral(" THEN 5 WHEN ")
        + modal("INEXIGIBILIDADE") + QStringLiteral(" AND cl.chamadapub = 'S' THEN 3 WHEN ") + modal("DISPENSA")
        + QStringLiteral(" AND cl.chamadapub = 'S' THEN 4 ELSE 0 END");

    // Record 10: one row per commitment row, grouped outside so that equal
    // rows add up.
    QStringList colunas{QStringLiteral("codigoorgao"), QStringLiteral("codunidade"),
                        QStringLiteral("codunidadecompleto"), QStringLiteral("codfuncao"),
                        QStringLiteral("codsubfuncao"), QStringLiteral("codprograma"), QStringLiteral("idacao"),
                        QStringLiteral("elementodespesa"), QStringLiteral("subelemento"),
                        QStringLiteral("tipocategoria"), QStringLiteral("nroempenho"), QStringLiteral("dtempenho"),
                        QStringLiteral("modalidadeempenho"), QStringLiteral("tpempenho"),
                        QStringLiteral("especificacaoempenho"), QStringLiteral("despdeccontrato"),
                        QStringLiteral("nrocontrato"), QStringLiteral("exerciciocontrato"),
                        QStringLiteral("nroseqtermoaditivo"), QStringLiteral("despdecconvenio"),
                        QStringLiteral("nroconvenio"), QStringLiteral("dataassiconvenio"),
                        QStringLiteral("despdecconvconge"), QStringLiteral("nroconvconge"),
                        QStringLiteral("dataassiconvconge"), QStringLiteral("despdeclicitacao"),
                        QStringLiteral("tipoprocesso"), QStringLiteral("nroprocessolicitatorio"),
                        QStringLiteral("exercicioproclicitatorio"), QStringLiteral("exerciciohomologacao"),
                        QStringLiteral("cnpjorgaoresplicit"), QStringLiteral("unidresp"), QStringLiteral("numlic"),
                        QStringLiteral("tipoemp_rpps")};
    QString doAno;
    // A year's column enters in two places: its name in the outer list, its expression in the
    // inner select. As the outer list is also the grouping, a column whose value differs between
    // the rows of one commitment splits it into several records 10, as d.codif does in
    // Agrupar_Por_Credor.
    for (const auto& [nome, expressao] : ano.colunas10) {
        colunas << nome;
        doAno += expressao + QStringLiteral(" AS ") + nome + QStringLiteral(", ");
    }
    // The inner rows are not grouped yet. The description is taken from the lowest pkemp among
    // rows equal in number, date, creditor, category and cfpro, so those rows get one text and can
    // still be grouped together; IS NOT DISTINCT FROM lets two NULLs match there. The LEFT JOINs
    // keep a commitment that has no contract, agreement or procurement. Both agreement numbers
    // come from the same joined agreement, and the two codes before them tell later which one
    // counts.
    const QString linhas10 =
        QStringLiteral("SELECT te.codaudesp AS codigoorgao, ") + unidade
        + QStringLiteral(" AS codunidade, dd.codlo AS codunidadecompleto, dd.funcao AS codfuncao, "
                         "dd.subfuncao AS codsubfuncao, dd.programa AS codprograma, dd.projativ AS idacao, "
                         "d.categoria || d.grupo || d.modalidade || d.elemento AS elementodespesa, "
                         "d.desdobro AS subelemento, tc.tipo_cat AS tipocategoria, "
                         "d.nempg AS nroempenho, d.datae AS dtempenho, "
                         "CASE d.tpem WHEN 'ES' THEN 2 WHEN 'GL' THEN 3 ELSE 1 END AS modalidadeempenho, "
                         "CASE WHEN d.elemento = '71' THEN '02' ELSE '01' END AS tpempenho, "
                         "(SELECT FIRST 1 SUBSTRING(TRIM(x.produ) FROM 1 FOR ")
        + QString::number(ano.regras.especificacao)
        + QStringLiteral(") FROM despes x "
                         "JOIN desdis xd ON xd.ficha = x.ficha WHERE x.db = d.db AND x.nempg = d.nempg "
                         "AND x.datae = d.datae AND x.codif IS NOT DISTINCT FROM d.codif "
                         "AND x.catec IS NOT DISTINCT FROM d.catec "
                         "AND xd.cfpro IS NOT DISTINCT FROM dd.cfpro ORDER BY x.pkemp) AS especificacaoempenho, ")
        + despContrato
        + QStringLiteral(" AS despdeccontrato, "
                         "c.codigo AS nrocontrato, c.ano AS exerciciocontrato, d.termo AS nroseqtermoaditivo, ")
        + despConvenio
        // Both agreements by the number their registers send (a blank court
        // number is none).
        + QStringLiteral(" AS despdecconvenio, ") + TModuloGerador::SQL_Numero_Convenio(QStringLiteral("cv"))
        + QStringLiteral(" AS nroconvenio, cv.dtassi AS dataassiconvenio, ")
        + despConge
        + QStringLiteral(" AS despdecconvconge, ") + TModuloGerador::SQL_Numero_Convenio(QStringLiteral("cv"))
        + QStringLiteral(" AS nroconvconge, cv.dtassi AS dataassiconvconge, ")
        + despLicitacao + QStringLiteral(" AS despdeclicitacao, ")
        + tipoProcesso
        + QStringLiteral(" AS tipoprocesso, COALESCE(cl.codtce, cl.numero) AS nroprocessolicitatorio, "
                         "cl.ano AS exercicioproclicitatorio, EXTRACT(YEAR FROM cl.dthom) AS exerciciohomologacao, "
                         "COALESCE(NULLIF(TRIM(cl.orgaoresplic_tce), ''), fc.audesp_numero) AS cnpjorgaoresplicit, "
                         "cl.unidade_tce AS unidresp, d.numlic, d.tipoemp_rpps, ")
        + doAno
        + QStringLiteral("d.vadem "
                         "FROM despes d "
                         "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                         "JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                         "LEFT JOIN tabcatec tc ON tc.categoria = d.categoria AND tc.grupo = d.grupo "
                         "AND tc.modalidade = d.modalidade AND tc.elemento = d.elemento AND tc.desdobro = d.desdobro "
                         "LEFT JOIN contratos c ON c.codigo = d.contrato AND c.db = dd.db "
                         "AND c.tipo_contrato <> 'R' AND COALESCE(c.balco_debito, '') NOT LIKE '7123109%' "
                         "LEFT JOIN cadconv cv ON cv.convenio = d.convenio AND cv.db = dd.db "
                         "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                         "LEFT JOIN cadlicitacao lc ON lc.nlicitacao = d.numlic AND lc.db = dd.db "
                         "LEFT JOIN cadlic cl ON cl.numlic = lc.numlic AND cl.db = dd.db "
                         "LEFT JOIN desfor fc ON fc.codif = cl.codif_orgao_carona AND fc.db = dd.db "
                         "LEFT JOIN modlicano ma ON ma.pk_modlicano = cl.fk_modlicano "
                         "LEFT JOIN modlic ml ON ml.pk_modlic = ma.fk_modlic ")
        + ondeMes;
    QStringList grupo;
    // Groups by position. The columns of the list stand first in the select and the sum last, so
    // the positions 1 to colunas.size() cover everything but the sum: the 34 common columns and 2
    // of a year give 1 to 36.
    for (qsizetype i = 1; i <= colunas.size(); ++i)
        grupo << QString::number(i);
    // Rows equal in every listed column become one record: two budget rows of 100.00 and 50.00
    // that differ in nothing sent give one vlbruto of 150.00. The inner columns are picked by
    // name, so their order does not matter.
    r.registro10 = QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", "))
                   + QStringLiteral(", SUM(vadem) AS vlbruto FROM (") + linhas10 + QStringLiteral(") GROUP BY ")
                   + grupo.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY dtempenho, modalidadeempenho, nroempenho");

    // Record 11: the split by source.
    r.registro11 = QStringLiteral("SELECT ") + unidade
                          + QStringLiteral(" AS codunidade, d.nempg AS nroempenho, d.datae AS dtempenho, ")
                          + fonte
                          + QStringLiteral(" AS codfonterecursos, COALESCE(dd.fonro, 0) AS fonro, SUM(d.vadem) AS vlfonte")
                          + juncoesMes + ondeMes + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 4");
    // Record 12: the creditor, once for a commitment over several budget lines.
    r.registro12 = QStringLiteral("SELECT DISTINCT ") + unidade
                          + QStringLiteral(" AS codunidade, d.nempg AS nroempenho, d.datae AS dtempenho, "
                                           "CASE f.codtip WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS tipodocumento, "
                                           "CASE WHEN f.codtip IN ('01', '02') THEN f.insmf ELSE f.estrangeiro_doc END "
                                           "AS nrodocumento")
                          + ano.colunas12 + juncoesMes
                          + QStringLiteral("LEFT JOIN desfor f ON f.codif = d.codif AND f.db = dd.db ") + ondeMes
                          + (ano.ordem12.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ano.ordem12);
    // Record 20: the reinforcements of the month (of any year). Read by the
    // month's dates: the line is looked up from each row (its "+ 0" keeps the
    // line from leading and the dates from being read again for each line).
    r.registro20 = QStringLiteral("SELECT DISTINCT te.codaudesp, ") + unidade
                          + QStringLiteral(" AS codunidade3, a.nempg AS nroempenho3, a.datae AS dtempenho3, "
                                           "r.pkemp AS nroreforco, r.datae AS dtreforco, ")
                          + fonte
                          + QStringLiteral(" AS codfonterecursos, COALESCE(dd.fonro, 0) AS codco, r.vadem AS vlreforco "
                                           "FROM despes r "
                                           "JOIN desdis dd ON dd.ficha = r.ficha + 0 AND dd.db = r.db "
                                           "JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                                           "LEFT JOIN despes a ON a.pkemp = r.pkempa "
                                           "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                                           "WHERE r.reforco = 'S' AND r.vadem <> 0 AND dd.empresa = :EMPRESA AND ")
                          + TModuloGerador::SQL_No_Mes_De_Todo_Ano(QStringLiteral("r.datae")) + QLatin1Char(' ')
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral(" ORDER BY r.datae, r.pkemp");
    // Leaves registro30 empty, which is the sign that CdsAux4 is not to be opened.
    if (ano.tabelas.registro30.empty())
        return r;
    // Record 30: contracts and agreements signed in a month after the
    // commitment's, for commitments liquidated in the month. Read from the
    // contracts and agreements: a commitment of an earlier month than the
    // signing is found by its contract's or agreement's index up to the
    // first day of the signing's month, so that the month's liquidations,
    // nearly none of which qualify, are not each joined to their links.
    const auto empenhosAntes = [](const char* juncao, const char* assinatura) {
        const QString data = QString::fromLatin1(assinatura);
        // Adding 1 minus the day leads to the first of the signing's month: for 17 March it takes
        // off 16 days and gives 1 March, so a commitment of 28 February qualifies and one of 2
        // March does not. A NULL signing date is let through, so that registro30 can report the
        // missing date.
        return QStringLiteral(" JOIN despes d ON ") + QString::fromLatin1(juncao)
               + QStringLiteral(" AND (d.datae < DATEADD(1 - EXTRACT(DAY FROM ") + data + QStringLiteral(") DAY TO ") + data
               + QStringLiteral(") OR ") + data
               + QStringLiteral(" IS NULL) "
                                "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                                "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db ");
    };
    // The commitments as record 10 takes them: of a budget line, not an
    // extra one (a payable carried over sits on one).
    const QString liquidadoOnde =
        QString::fromLatin1(kEmpenho) + QStringLiteral("AND dd.empresa = :EMPRESA AND dd.extra = 'N' ")
        + (ano.condicoes30.isEmpty() ? QString() : QStringLiteral("AND ") + ano.condicoes30 + QLatin1Char(' '))
        + TModuloGerador::SQL_Da_Base(QStringLiteral("dd"))
        + QStringLiteral(" AND EXISTS (SELECT 1 FROM viewliq l WHERE l.pkemp = d.pkemp AND ")
        + TModuloGerador::SQL_No_Mes(QStringLiteral("l.datae")) + QStringLiteral(")");
    // Brings its own comma, so an empty part adds nothing to the select. The two halves of record
    // 30 are joined by UNION and must have the same number of columns: a year that gives
    // contrato30 must give a matching convenio30, be it only a NULL of the same type. That is also
    // why the columns are cast in both halves.
    const auto mais = [](const QString& coluna) { return coluna.isEmpty() ? QString() : QStringLiteral(", ") + coluna; };
    // The managing unit's empty court code is no code in every year: a unit sent
    // empty is a rejected record, and the contracts file sends the contract
    // under its body and unit.
    r.registro30 =
        QStringLiteral("SELECT CAST(") + unidade
            + QStringLiteral(" AS VARCHAR(20)) AS codunidadesub, d.nempg AS nroempenho, d.datae AS dtempenho, "
                             "CAST(COALESCE(NULLIF(TRIM(tg.codtce), ''), tg.orgao || '0' || tg.unidade, "
                             "c.codlo_gestor) "
                             "AS VARCHAR(20)) AS codunidadesubrespcontrato, "
                             "CAST(COALESCE(c.contrato_xml, c.contratonum) AS VARCHAR(30)) AS contrato_numero, "
                             "CAST(c.ano AS INTEGER) AS exerciciocontrato, CAST(c.codigo AS VARCHAR(10)) AS contrato_kwim, "
                             "CAST(SUBSTRING(d.termo FROM ")
            + QString::number(ano.regras.inicioTermo) + QStringLiteral(" FOR ")
            + QString::number(ano.regras.tamanhoTermo) + QStringLiteral(") AS VARCHAR(")
            + QString::number(ano.regras.tamanhoTermo)
            + QStringLiteral(")) AS nrosequencialtermoaditivo, "
                             "CAST(NULL AS VARCHAR(30)) AS nroconvenio, CAST(NULL AS DATE) AS dataassinaturaconvenio, "
                             "CAST(NULL AS VARCHAR(30)) AS nroconvenioconge, CAST(NULL AS DATE) AS dataassinaturaconge")
            + mais(ano.contrato30) + QStringLiteral(" FROM contratos c")
            + empenhosAntes("d.contrato = c.codigo AND d.db = c.db", "c.dtassi")
            + QStringLiteral("LEFT JOIN tabunidade tg ON tg.codlo = c.codlo_gestor AND tg.db = c.db "
                             "WHERE c.tipo_contrato <> 'R' AND COALESCE(c.balco_debito, '') NOT LIKE '7123109%' "
                             "AND COALESCE(c.ataregpreco, 'N') <> 'S' AND")
            + liquidadoOnde + QStringLiteral(" AND TRIM(COALESCE(d.contrato, '')) <> ''")
            + QStringLiteral(" UNION SELECT CAST(") + unidade
            + QStringLiteral(" AS VARCHAR(20)), d.nempg, d.datae, CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(30)), "
                             "CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(")
            + QString::number(ano.regras.tamanhoTermo)
            + QStringLiteral(")), "
                             // Named as the agreements' registers name them.
                             "CAST(CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN ")
            + TModuloGerador::SQL_Numero_Convenio(QStringLiteral("cv"))
            + QStringLiteral(" END AS VARCHAR(30)), "
                             "CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN cv.dtassi END, "
                             "CAST(CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN ")
            + TModuloGerador::SQL_Numero_Convenio(QStringLiteral("cv"))
            + QStringLiteral(" END AS VARCHAR(30)), "
                             "CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN cv.dtassi END")
            + mais(ano.convenio30) + QStringLiteral(" FROM cadconv cv")
            + empenhosAntes("d.convenio = cv.convenio AND d.db = cv.db", "cv.dtassi")
            + QStringLiteral("WHERE") + liquidadoOnde + QStringLiteral(" ORDER BY 2, 3");
    // The UNION of record 30 drops equal rows, so a commitment whose budget rows give the same
    // values is sent once for each link. A commitment with both a late contract and a late
    // agreement has one row from each half.
    return r;
}

// Fixes which dataset serves which record: CdsAux the commitments, CdsAux1 their sources, CdsAux2
// their creditors, CdsAux3 the reinforcements, CdsAux4 the late links. The field functions name
// these datasets directly, so a swap here would have them ask for columns of another selection.
void Abrir_Selecoes(TModuloGerador& dm, const TAno& ano)
{
    const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    const TModuloGerador::TValores doMes = dm.Valores_No_Mes(entidade);
    // The source expression is made for the alias dd, so each statement that takes it must join
    // desdis under that alias, as records 11 and 20 do.
    const TSelecoes s = Selecoes(ano, dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false));
    // Record 10 also tells what was signed up to the month (SQL_Assinado),
    // where the year's kinds go by signing date.
    TModuloGerador::TValores periodo = doMes;
    // The two values are added only when the statement names :MES, since a year's own parts may
    // replace all expressions that use it. SQL_Assinado brings :ANO along with :MES, so the one
    // test serves for both.
    if (s.registro10.contains(QLatin1String(":MES"))) {
        periodo.emplace_back(QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt())));
        periodo.emplace_back(QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt())));
    }
    dm.Abrir_Consulta(s.registro10, dm.CdsAux, periodo);
    dm.Abrir_Consulta(s.registro11, dm.CdsAux1, doMes);
    dm.Abrir_Consulta(s.registro12, dm.CdsAux2, doMes);
    // Takes its own values, made from the entity alone, because its statement limits the dates
    // with another condition than the other four.
    dm.Abrir_Consulta(s.registro20, dm.CdsAux3, dm.Valores_No_Mes_De_Todo_Ano(entidade));
    // CdsAux4 stays unopened for a layout without record 30; Gerar skips its loop under the same
    // condition.
    if (!s.registro30.isEmpty())
        dm.Abrir_Consulta(s.registro30, dm.CdsAux4, doMes);
}

} // namespace EmpenhosMes_

using EmpenhosMes_::campo;
using EmpenhosMes_::digitosData;

// True for a date up to the end of the run's month. In a run for March 2024, 15/12/2023 passes by
// its year and 31/03/2024 by its month, while 01/04/2024 fails. For a NULL date the result is
// unknown, so a CASE goes on to its next branch. The column is written three times into the text,
// and the outer brackets allow it to be combined with other conditions.
QString SQL_Assinado(const char* coluna)
{
    const QString c = QString::fromLatin1(coluna);
    return QStringLiteral("(EXTRACT(YEAR FROM ") + c + QStringLiteral(") < :ANO OR (EXTRACT(YEAR FROM ") + c
           + QStringLiteral(") = :ANO AND EXTRACT(MONTH FROM ") + c + QStringLiteral(") <= :MES))");
}

// Gives the date as the field writes it, or an empty text when it is NULL or not valid, so callers
// can test for a missing date with isEmpty. The DS columns of records 20 and 30 take this form;
// the ST date columns of record 10 take that of digitosData.
QString Data(TClientDataSet& cds, const char* nome)
{
    TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() || !f.AsDate().isValid() ? QString() : f.AsString();
}

namespace Campos10 {
// These functions are the .valor entries of the record 10 tables. What needed a decision comes
// from the TEmpenho, the rest straight from CdsAux's current row, so the record must be formatted
// before CdsAux moves on.
QString tipo(const TValoresEmpenho&) { return QStringLiteral("10"); }
QString orgao(const TValoresEmpenho& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresEmpenho& v) { return v.e.unidade; }
QString funcao(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "CODFUNCAO"); }
QString subfuncao(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "CODSUBFUNCAO"); }
QString programa(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "CODPROGRAMA"); }
QString acao(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "IDACAO"); }
QString elemento(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "ELEMENTODESPESA"); }
QString subelemento(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "SUBELEMENTO"); }
// The padded number; records 11 and 12 send this same value, which ties them to their record 10.
QString numero(const TValoresEmpenho& v) { return v.e.numeroPad; }
QString data(const TValoresEmpenho& v) { return v.e.data; }
QString modalidade(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "MODALIDADEEMPENHO"); }
QString tipoEmpenho(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "TPEMPENHO"); }
// The qualifier is needed: inside this namespace the plain name valor means this very function.
QString valor(const TValoresEmpenho& v) { return EmpenhosMes_::valor(v.dm.CdsAux, "VLBRUTO"); }
QString especificacao(const TValoresEmpenho& v) { return v.e.especificacao; }
QString despContrato(const TValoresEmpenho& v) { return v.e.despContrato; }
QString unidContrato(const TValoresEmpenho& v) { return v.e.unidContrato; }
QString nroContrato(const TValoresEmpenho& v) { return v.e.nroContrato; }
QString anoContrato(const TValoresEmpenho& v) { return v.e.anoContrato; }
QString termo(const TValoresEmpenho& v) { return v.e.termo; }
QString despConvenio(const TValoresEmpenho& v) { return v.e.despConvenio; }
QString nroConvenio(const TValoresEmpenho& v) { return v.e.nroConvenio; }
QString dataConvenio(const TValoresEmpenho& v) { return v.e.dataConvenio; }
QString despConge(const TValoresEmpenho& v) { return v.e.despConge; }
QString nroConge(const TValoresEmpenho& v) { return v.e.nroConge; }
QString dataConge(const TValoresEmpenho& v) { return v.e.dataConge; }
QString licitacao(const TValoresEmpenho& v) { return v.e.licitacao; }
QString orgaoResp(const TValoresEmpenho& v) { return v.e.orgaoResp; }
QString unidResp(const TValoresEmpenho& v) { return v.e.unidResp; }
QString nroProcesso(const TValoresEmpenho& v) { return v.e.nroProcesso; }
QString anoProcesso(const TValoresEmpenho& v) { return v.e.anoProcesso; }
QString tipoProcesso(const TValoresEmpenho& v) { return v.e.tipoProcesso; }
QString cpf(const TValoresEmpenho& v) { return v.e.cpf; }
// The same text as in `especificacao`. Whether the signs are still in it was settled in
// Ler_Empenho by the rule semSinais, so a table using this one needs that rule off.
QString especificacaoComSinais(const TValoresEmpenho& v) { return v.e.especificacao; }
QString dataContratoAssinado(const TValoresEmpenho& v)
{
    // Sent only with code '1'. The column is not among the common ones of record 10;
    // Contrato_Por_Assinatura adds it, so a table with this field goes together with that set of
    // parts.
    return v.e.despContrato == QLatin1String("1") ? digitosData(v.dm.CdsAux, "DATAASSINATURACONTRATO") : QString();
}
QString tipoEmpRpps(const TValoresEmpenho& v) { return campo(v.dm.CdsAux, "TIPOEMP_RPPS"); }
} // namespace Campos10

namespace Campos11 {
QString tipo(const TValoresFonte&) { return QStringLiteral("11"); }
QString unidade(const TValoresFonte& v) { return v.e.unidade; }
QString numero(const TValoresFonte& v) { return v.e.numeroPad; }
// The source registro11 read from the row, also used below to check the CO.
QString fonte(const TValoresFonte& v) { return v.fonte; }
// The CO when the court's table allows it for the source, else "0000".
QString co(const TValoresFonte& v) { return v.dm.Validar_CO_Fonte(v.fonte, campo(v.dm.CdsAux1, "FONRO")); }
QString valor(const TValoresFonte& v) { return EmpenhosMes_::valor(v.dm.CdsAux1, "VLFONTE"); }
} // namespace Campos11

namespace Campos12 {
QString tipo(const TValoresCredor&) { return QStringLiteral("12"); }
QString unidade(const TValoresCredor& v) { return v.e.unidade; }
QString numero(const TValoresCredor& v) { return v.e.numeroPad; }
// The selection has already turned the creditor's kind into a code: '02' gives 1, '01' gives 2 and
// any other, or none, gives 3.
QString tipoDocumento(const TValoresCredor& v) { return campo(v.dm.CdsAux2, "TIPODOCUMENTO"); }
QString documento(const TValoresCredor& v) { return v.documento; }
QString tipoPessoaOuEmpresa(const TValoresCredor& v)
{
    // CODTIP is in the selection only when the year's colunas12 adds it, as
    // Contrato_Por_Assinatura does. Unlike tipoDocumento, a kind other than '01' and '02' is left
    // blank and not sent as 3.
    const QString tipo = campo(v.dm.CdsAux2, "CODTIP");
    return tipo == QLatin1String("02") ? QStringLiteral("1") : tipo == QLatin1String("01") ? QStringLiteral("2") : QString();
}
QString documentoPessoaOuEmpresa(const TValoresCredor& v)
{
    // Follows the kind, so that a document is not sent beside a blank kind.
    return tipoPessoaOuEmpresa(v).isEmpty() ? QString() : v.documento;
}
} // namespace Campos12

namespace Campos20 {
QString tipo(const TValoresReforco&) { return QStringLiteral("20"); }
// The entity's court code as an integer of at least the field's two digits.
QString orgao(const TValoresReforco& v) { return QString::number(campo(v.dm.CdsAux3, "CODAUDESP").trimmed().toInt()); }
QString unidade(const TValoresReforco& v) { return campo(v.dm.CdsAux3, "CODUNIDADE3"); }
// Padded to the same length as in record 10, so that the reinforcement names its commitment the
// way that record did.
QString numero(const TValoresReforco& v) { return Completa_Zeros(campo(v.dm.CdsAux3, "NROEMPENHO3"), v.dm.tamanhoEmp); }
QString data(const TValoresReforco& v) { return Data(v.dm.CdsAux3, "DTEMPENHO3"); }
QString reforco(const TValoresReforco& v) { return campo(v.dm.CdsAux3, "NROREFORCO"); }
QString dataReforco(const TValoresReforco& v) { return Data(v.dm.CdsAux3, "DTREFORCO"); }
QString fonte(const TValoresReforco& v) { return campo(v.dm.CdsAux3, "CODFONTERECURSOS"); }
// As selected: the reinforcement's CO is not checked against its source.
QString co(const TValoresReforco& v) { return campo(v.dm.CdsAux3, "CODCO"); }
QString valor(const TValoresReforco& v) { return EmpenhosMes_::valor(v.dm.CdsAux3, "VLREFORCO"); }
} // namespace Campos20

namespace Campos30 {
QString tipo(const TValoresVinculo&) { return QStringLiteral("30"); }
QString orgao(const TValoresVinculo& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresVinculo& v) { return campo(v.dm.CdsAux4, "CODUNIDADESUB"); }
// Padded as in record 10, which may have been sent in an earlier month.
QString numero(const TValoresVinculo& v) { return Completa_Zeros(campo(v.dm.CdsAux4, "NROEMPENHO"), v.dm.tamanhoEmp); }
QString data(const TValoresVinculo& v) { return Data(v.dm.CdsAux4, "DTEMPENHO"); }
// Taken from what registro30 prepared, as is the contract's number below, so the record sends the
// same values the checks looked at.
QString unidContrato(const TValoresVinculo& v) { return v.unidContrato; }
QString contrato(const TValoresVinculo& v) { return v.contrato; }
QString anoContrato(const TValoresVinculo& v) { return campo(v.dm.CdsAux4, "EXERCICIOCONTRATO"); }
QString termo(const TValoresVinculo& v) { return campo(v.dm.CdsAux4, "NROSEQUENCIALTERMOADITIVO"); }
QString convenio(const TValoresVinculo& v) { return campo(v.dm.CdsAux4, "NROCONVENIO"); }
QString dataConvenio(const TValoresVinculo& v) { return Data(v.dm.CdsAux4, "DATAASSINATURACONVENIO"); }
QString conge(const TValoresVinculo& v) { return campo(v.dm.CdsAux4, "NROCONVENIOCONGE"); }
QString dataConge(const TValoresVinculo& v) { return Data(v.dm.CdsAux4, "DATAASSINATURACONGE"); }
// Available only when the year's contrato30 selects this column, as in Contrato_Por_Assinatura.
QString dataContrato(const TValoresVinculo& v) { return Data(v.dm.CdsAux4, "DATAASSINATURACONTRATO"); }
} // namespace Campos30

// Built at the first call and then shared. Tabelas_Assinatura takes entries from it by position (0
// to 3 and 5), so a field inserted or moved here would give that layout the wrong values without
// any error.
const TTabelaCampos<TValoresFonte>& Registro11()
{
    using namespace Campos11;
    static const TTabelaCampos<TValoresFonte> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = numero},
        {.nome = "CODFONTERECURSOS", .tipo = u"TF", .tamanho = 7, .valor = fonte},
        {.nome = "CODCO", .tipo = u"TF", .tamanho = 4, .valor = co},
        {.nome = "VLFONTE", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

// Its entries are also taken by position, 0 to 7 and 9, by Tabelas_Assinatura; their order matters
// beyond this table.
const TTabelaCampos<TValoresReforco>& Registro20()
{
    using namespace Campos20;
    static const TTabelaCampos<TValoresReforco> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "CODORGAO3", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "codunidade3", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "nroempenho3", .tipo = u"ST", .tamanho = 22, .valor = numero},
        {.nome = "dtempenho3", .tipo = u"DS", .tamanho = 8, .valor = data},
        {.nome = "nroreforco", .tipo = u"ST", .tamanho = 22, .valor = reforco},
        {.nome = "dtreforco", .tipo = u"DS", .tamanho = 8, .valor = dataReforco},
        {.nome = "codfonterecursos", .tipo = u"TF", .tamanho = 7, .valor = fonte},
        {.nome = "CODCO", .tipo = u"TF", .tamanho = 4, .valor = co},
        {.nome = "vlreforco", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

// For years that send kind and document only for the creditor kinds '01' and '02' and leave both
// blank otherwise. The selection must include CODTIP.
const TTabelaCampos<TValoresCredor>& Registro12_Pessoa_Ou_Empresa()
{
    static const TTabelaCampos<TValoresCredor> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos12::tipo},
        {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos12::unidade},
        {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos12::numero},
        {.nome = "tipodocumento", .tipo = u"TF", .tamanho = 1, .valor = Campos12::tipoPessoaOuEmpresa},
        {.nome = "nrodocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos12::documentoPessoaOuEmpresa},
    };
    return t;
}

// Identifies the contract by its signing date, where the record 30 of Tabelas_Exercicio_Contrato
// sends its year. The selection must therefore give dataassinaturacontrato.
const TTabelaCampos<TValoresVinculo>& Registro30_Assinatura()
{
    static const TTabelaCampos<TValoresVinculo> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos30::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos30::orgao},
        {.nome = "CODUNIDADESUB", .tipo = u"ST", .tamanho = 8, .valor = Campos30::unidade},
        {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos30::numero},
        {.nome = "DTEMPENHO", .tipo = u"DS", .tamanho = 8, .valor = Campos30::data},
        {.nome = "CODORGAORESPCONTRATO", .tipo = u"ST", .tamanho = 2},
        {.nome = "CODUNIDADESUBRESPCONTRATO", .tipo = u"ST", .tamanho = 8, .valor = Campos30::unidContrato},
        {.nome = "NROCONTRATO", .tipo = u"ST", .tamanho = 14, .valor = Campos30::contrato},
        {.nome = "DATAASSINATURACONTRATO", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataContrato},
        {.nome = "NROSEQUENCIALTERMOADITIVO", .tipo = u"ST", .tamanho = 2, .valor = Campos30::termo},
        {.nome = "NROCONVENIO", .tipo = u"ST", .tamanho = 30, .valor = Campos30::convenio},
        {.nome = "DATAASSINATURACONVENIO", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataConvenio},
        {.nome = "NROCONVENIOCONGE", .tipo = u"ST", .tamanho = 30, .valor = Campos30::conge},
        {.nome = "DATAASSINATURACONGE", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataConge},
    };
    return t;
}

// Describes a year's records for reading, not for writing a file. The leading :: reaches the
// general Descrever, which this function's name would otherwise hide.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    const QString emp = QStringLiteral("EMP");
    std::vector<TTabelaRegistro> r{::Descrever(emp, QStringLiteral("10"), tabelas.registro10),
                                   ::Descrever(emp, QStringLiteral("11"), tabelas.registro11),
                                   ::Descrever(emp, QStringLiteral("12"), tabelas.registro12),
                                   ::Descrever(emp, QStringLiteral("20"), tabelas.registro20)};
    // An empty table means that the layout has no record 30, so it is not listed either.
    if (!tabelas.registro30.empty())
        r.push_back(::Descrever(emp, QStringLiteral("30"), tabelas.registro30));
    return r;
}

// The steps as the layout numbers them.
TEmpenho Ler_Empenho(TModuloGerador& dm, const QString& resolverRPPS, const TRegras& regras)
{
    // The first of two steps: it reads CdsAux's current row and settles what needs no look-up.
    // Completar_Empenho then builds on the unit, the full unit, the number and the term found
    // here, with the dataset still on the same row.
    auto c = [&dm](const char* nome) { return campo(dm.CdsAux, nome); };
    TEmpenho e;
    e.unidade = c("CODUNIDADE");
    e.unidadeCompleta = c("CODUNIDADECOMPLETO");
    e.numero = c("NROEMPENHO");
    e.data = digitosData(dm.CdsAux, "DTEMPENHO");
    // The number is kept in both forms: padded for the records, as registered for the messages to
    // the user.
    e.numeroPad = Completa_Zeros(e.numero, dm.tamanhoEmp);

    // The commitment's description.
    e.especificacao = CamposCds::textoDoCampo(c("ESPECIFICACAOEMPENHO"), 500);
    // Done once here, so the field function can send the text as it stands.
    if (regras.semSinais)
        e.especificacao = Remove_Caracteres_Especiais(e.especificacao);

    // The amendment term: its characters of TERMO as a number.
    e.termo = c("NROSEQTERMOADITIVO");
    if (!e.termo.isEmpty()) {
        // The rule counts characters from 1, as SUBSTRING does in record 30, while mid counts from
        // 0, hence the minus one. With a start of 4 and a length of 2, "TA-02/2023" gives "02".
        const QString digitos = Somente_Numeros(e.termo.mid(regras.inicioTermo - 1, regras.tamanhoTermo));
        if (digitos.isEmpty()) {
            // Not a number: the record goes out without a term rather than
            // the whole run ending here.
            dm.Gravar_Log({QStringLiteral("Nº SEQUENCIAL DO TERMO ADITIVO"),
                           QStringLiteral("'") + e.termo + QStringLiteral("' não é um número válido (Empenho ")
                               + e.numero + QStringLiteral(")"),
                           QStringLiteral("Informar em: Contas > Despesa > Empenho > campo Termo"), false});
            e.termo.clear();
        } else {
            // "02" becomes "2". "00" becomes "0", which is no amendment, so the term is cleared
            // without a message.
            e.termo = EmpenhosMes_::inteiro(digitos);
            if (e.termo == QLatin1String("0"))
                e.termo.clear();
        }
    }

    // The pension fund's commitment type.
    if (dm.tipoOrgao == QLatin1String("05") && c("TIPOEMP_RPPS").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Tipo de Empenho RPPS"),
                       QStringLiteral("Não informado para o empenho: ") + e.numero, resolverRPPS, false});

    // Agreements: a plain one or a congener one, never both.
    e.despConvenio = c("DESPDECCONVENIO");
    e.despConge = c("DESPDECCONVCONGE");
    // Keeps the number whatever happens to nroConvenio below, so that a year's own step can still
    // tell which agreement the commitment has.
    e.numeroConvenio = c("NROCONVENIO");
    e.nroConvenio = e.numeroConvenio;
    e.dataConvenio = digitosData(dm.CdsAux, "DATAASSICONVENIO");
    e.nroConge = c("NROCONVCONGE");
    e.dataConge = digitosData(dm.CdsAux, "DATAASSICONVCONGE");
    // The two tests together leave at most one agreement. With codes '1' and '2' the plain one
    // stays, with '2' and '1' the congener one, and with neither at '1' both are cleared; that
    // includes code '4', an agreement not signed by the month. If a year's own expressions gave
    // '1' to both, each test would clear the other's fields and none would be sent.
    if (e.despConvenio != QLatin1String("1")) {
        e.nroConvenio.clear();
        e.dataConvenio.clear();
    } else {
        e.nroConge.clear();
        e.dataConge.clear();
    }
    if (e.despConge != QLatin1String("1")) {
        e.nroConge.clear();
        e.dataConge.clear();
    } else {
        e.nroConvenio.clear();
        e.dataConvenio.clear();
    }
    return e;
}

// The second step, on the same row as Ler_Empenho. The order of the blocks matters: the
// procurement kind may be changed to '1' in several places, and the process, its kind and the
// responsible unit must be judged by the final one.
void Completar_Empenho(TModuloGerador& dm, const TConsultas& consultas, TEmpenho& e, const TRegras& regras)
{
    auto c = [&dm](const char* nome) { return campo(dm.CdsAux, nome); };
    const QDate dataEmp = dm.CdsAux.FieldByName(QStringLiteral("DTEMPENHO")).AsDate();

    // The authorising officer of the unit on the commitment's date.
    bool achouOrdenador = false;
    // Both ends of the period count. The loop does not stop at a match, so when periods overlap
    // the last officer in the order of the look-up stays; Primeiro_Ordenador replaces him for the
    // years that take the first.
    for (const TOrdenador& o : consultas.Ordenadores(e.unidadeCompleta))
        if (o.inicio <= dataEmp && dataEmp <= o.fim) {
            e.cpf = o.digitos;
            achouOrdenador = true;
        }
    // Logged only: the commitment is still sent, with the cpf it had before.
    if (!achouOrdenador)
        dm.Gravar_Log({QStringLiteral("CPF do Ordenador da Despesa"),
                       QStringLiteral("Não foi cadastrado um autorizador para o código local: ") + e.unidadeCompleta
                           + QStringLiteral(" do empenho: ") + e.numero,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                      "Período ( Resp.Empenho ) "),
                       false});

    // The procurement kind.
    e.licitacao = c("DESPDECLICITACAO");
    // Held apart from e.nroProcesso, which is filled only for the kinds that send it; the messages
    // name the process in any case.
    const QString processo = c("NROPROCESSOLICITATORIO");
    // Filled only for kind '3', so the other kinds skip the whole check, as does a kind '3'
    // without a procurement number.
    if (const QString numlic = e.licitacao == QLatin1String("3") ? c("NUMLIC") : QString();
        !numlic.trimmed().isEmpty()) {
        const auto l = consultas.licitacoes.find(numlic);
        // Kind '3' stands only when the procurement is found and its execucaoObra, reduced to
        // digits, is exactly "2". Otherwise the commitment becomes kind '1', and further down its
        // process fields are emptied because of that.
        if (l == consultas.licitacoes.end() || Somente_Numeros(l->second.execucaoObra) != QLatin1String("2")) {
            e.licitacao = QStringLiteral("1");
        } else {
            const QString artigo = l->second.artigoInciso;
            const bool inciso = regras.incisoPorLetra ? artigo.contains(QLatin1Char('I'))
                                                      : artigo.contains(QLatin1String(" I,"))
                                                            || artigo.contains(QLatin1String(" II"));
            if (artigo.contains(QLatin1String("24")) && inciso)
                dm.Gravar_Log({QStringLiteral("ARTIGO/INCISO"),
                               QStringLiteral("FOI INFORMADO ARTIGO 24, INCISO I OU II. PROC. LICIT. NRO. ")
                                   + processo + QStringLiteral(" DO EXERCÍCIO ")
                                   + c("EXERCICIOPROCLICITATORIO") + QStringLiteral(" REFERENTE AO EMPENHO NRO. ")
                                   + e.numero + QStringLiteral("."),
                               QStringLiteral("VERIFICAR EM: COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE "
                                              "LICITAÇÃO"),
                               true});
        }
    }
    // Read after the check above, so a kind '3' that was changed to '1' gets no process kind.
    e.tipoProcesso = e.licitacao == QLatin1String("3") ? c("TIPOPROCESSO") : QString();

    // The contract.
    e.despContrato = c("DESPDECCONTRATO").trimmed();
    if (e.despContrato == QLatin1String("1")) {
        // NROCONTRATO holds the contract's code here, the key of the look-up, and not yet the
        // number that is sent.
        const auto k = consultas.contratos.find(c("NROCONTRATO"));
        if (k != consultas.contratos.end()) {
            // "015/2023" is cut at the slash and sent as "15". A contract without a registered
            // number takes the first four characters of its code.
            e.nroContrato = k->second.nro2.isEmpty()
                                ? k->second.nro1
                                : EmpenhosMes_::inteiro(k->second.nro2.section(QLatin1Char('/'), 0, 0));
            e.unidContrato = k->second.unidade;
        } else {
            // A contract the look-up does not hold is treated as none; the last block then clears
            // the contract's fields and the term.
            e.despContrato = QStringLiteral("2");
        }
        // A contract without a unit of its own takes the commitment's.
        if (e.unidContrato.isEmpty())
            e.unidContrato = e.unidade;
    }

    // The process.
    if (consultas.semLicitacao) {
        // The choice on the screen overrides what was found above: every commitment goes out as
        // kind '1', and the test of kind '1' below clears the process.
        e.licitacao = QStringLiteral("1");
        e.tipoProcesso.clear();
    } else {
        bool comProcesso = false;
        // Without a list, the kinds are compared as numbers: all that differ from the rule's kind
        // for no procurement send their process. With that rule at '1', '3' sends it and '1' does
        // not; a kind that is no number counts as 0 and is compared as such.
        if (regras.comProcesso.isEmpty()) {
            bool numero = false;
            int kind = e.licitacao.trimmed().toInt(&numero);
            if (!numero)
                kind = 0;
            comProcesso = kind != regras.semLicitacao.toInt();
        } else {
            // With a list, the kind must equal one of its texts exactly; for "2", "3" and "4",
            // kind '1' sends no process.
            comProcesso = regras.comProcesso.contains(e.licitacao);
        }
        if (comProcesso) {
            e.nroProcesso = processo;
            e.anoProcesso = c("EXERCICIOPROCLICITATORIO");
        }
        // Kind '3' is expected to name its process, so a blank one is logged; the record is still
        // written.
        if (e.nroProcesso.trimmed().isEmpty() && e.licitacao == QLatin1String("3"))
            dm.Gravar_Log({QStringLiteral("Nº DO PROCESSO LICITATORIO"),
                           QStringLiteral("NO EMPENHO:") + e.numero + QStringLiteral(" NÃO FOI LOCALIZADO."),
                           QStringLiteral("INFORMAR NO EMPENHO, CAMPO Nº PROC. LICIT."), false});
    }
    // Catches every way to kind '1': read as such, changed by the check of the procurement or set
    // from the screen. None of them may carry a process.
    if (e.licitacao == QLatin1String("1")) {
        e.nroProcesso.clear();
        e.anoProcesso.clear();
        e.tipoProcesso.clear();
    }
    // The process's own number: a year may leave it out of the record.
    if ((e.licitacao == QLatin1String("N") || e.licitacao == QLatin1String("S")) && !processo.isEmpty())
        dm.Gravar_Log({QStringLiteral("10 - EMPENHO: ") + e.numero + regras.modalidadeProcesso + processo
                           + regras.modalidadeFim,
                       regras.modalidadeDescricao,
                       QStringLiteral("VERIFIQUE EM: COMPRAS > CAD. LICITAÇÃO > ABA TRIBUNAL > Tipo Modalidade da "
                                      "Licitação"),
                       false});
    // Split for the message into 1, 1, 2 and 2 characters: "339030" with subelement "01" is shown
    // as "3.3.90.30.01".
    const QString elemento = c("ELEMENTODESPESA");
    if (c("TIPOCATEGORIA") == QLatin1String("S"))
        dm.Gravar_Log({QStringLiteral("EMPENHO: ") + e.numero + QStringLiteral(" ELEMENTO DE DESPESA \"")
                           + elemento.mid(0, 1) + QLatin1Char('.') + elemento.mid(1, 1) + QLatin1Char('.')
                           + elemento.mid(2, 2) + QLatin1Char('.') + elemento.mid(4, 2) + QLatin1Char('.')
                           + c("SUBELEMENTO") + QStringLiteral("\" "),
                       QStringLiteral("É DO TIPO SINTÉTICO. NÃO PODE SER UTILIZADO"),
                       QStringLiteral("VERIFIQUE EM: MÓDULO GAVRO > CONFIGURAÇÕES > ELEMENTO DE DESPESA. "), false});

    // The organ and unit responsible for the procurement; one homologated
    // in an earlier exercise takes that year's, while it is no more than
    // five years back, else the entity's own.
    if (!consultas.semLicitacao && e.licitacao != QLatin1String("1")) {
        // A kind that is no number becomes 0. It then gets no responsible organ but does get a
        // unit, as 0 is not among the excluded kinds below.
        const int kind = e.licitacao.trimmed().toInt();
        const QString homologacao = c("EXERCICIOHOMOLOGACAO").trimmed();
        auto daHomologacao = [&](const char* coluna, const QString& daEntidade) {
            // For a run of 2024 and a homologation of 2021 this gives 3, and the value is asked of
            // the base three years back. The same year or a later one gives the entity's present
            // value, and so do more than five years or an empty answer.
            const int anos = dm.AnoAtu.toInt() - homologacao.toInt();
            if (anos <= 0)
                return daEntidade;
            const QString anterior = anos <= 5 ? dm.Valor_Base_Anterior(QString::fromLatin1(coluna), anos) : QString();
            return anterior.isEmpty() ? daEntidade : anterior;
        };
        // The organ is filled for these kinds only. The procurement's own organ comes first, and
        // the homologation's year is asked only when that is empty.
        if (kind == 5 || kind == 6 || kind == 8 || kind == 9) {
            e.orgaoResp = Somente_Numeros(c("CNPJORGAORESPLICIT"));
            if (e.orgaoResp.isEmpty() && !homologacao.isEmpty())
                e.orgaoResp = daHomologacao("ORGAO_RESPLIC", dm.CodOrgao_Resplic);
        }
        // Kinds 8 and 9 get an organ above but no unit; the remaining kinds, '1' already being
        // excluded, get the procurement's unit or that of the homologation's year.
        if (kind != 1 && kind != 8 && kind != 9) {
            e.unidResp = c("UNIDRESP");
            if (e.unidResp.isEmpty() && !homologacao.isEmpty())
                e.unidResp = daHomologacao("UNID_RESPLIC", dm.CodUnid_Resplic);
        }
    }

    // The contract fields only for a contract signed by the month.
    e.anoContrato = Somente_Numeros(c("EXERCICIOCONTRATO"));
    // Code '2' has no contract, and '4' and '5' mean one not signed by the month, which is left
    // for record 30. All lose the unit, number, year and also the term read in Ler_Empenho.
    if (e.despContrato != QLatin1String("1") && e.despContrato != QLatin1String("3")) {
        e.unidContrato.clear();
        e.nroContrato.clear();
        e.anoContrato.clear();
        e.termo.clear();
    }
}

// With d.codif among the grouped columns, a commitment with two creditors gives two records 10,
// each with its own amount. Gerar still writes the sources and creditors once for the commitment.
void Agrupar_Por_Credor(TAno& ano)
{
    ano.colunas10 = {{QStringLiteral("convenio"), QStringLiteral("d.convenio")},
                     {QStringLiteral("descmodlei"), QStringLiteral("ml.descmodlei")},
                     {QStringLiteral("chamadapub"), QStringLiteral("cl.chamadapub")},
                     {QStringLiteral("artigo_inciso"), QStringLiteral("cl.artigo_inciso")},
                     {QStringLiteral("registropreco"), QStringLiteral("cl.registropreco")},
                     {QStringLiteral("cfpro"), QStringLiteral("dd.cfpro")},
                     {QStringLiteral("catec"), QStringLiteral("d.catec")},
                     {QStringLiteral("codif"), QStringLiteral("d.codif")}};
    ano.colunas12 = QStringLiteral(", d.codif");
    // The fifth column of record 12, the creditor's document; the year's own columns come after it
    // and do not shift it.
    ano.ordem12 = QStringLiteral("5");
}

// Sets parts that depend on one another: the signing date is selected for records 10 and 30, and
// the creditor's code and kind for record 12. They match the field functions used in
// Tabelas_Assinatura, so the two are changed together.
void Contrato_Por_Assinatura(TAno& ano)
{
    // Grouped by the written columns and the agreement only: a commitment's
    // rows of two creditors add up in one record 10.
    ano.colunas10 = {{QStringLiteral("convenio"), QStringLiteral("d.convenio")},
                     {QStringLiteral("dataassinaturacontrato"), QStringLiteral("c.dtassi")}};
    // d.codif is what the hook of Ganchos_Assinatura reads, and f.codtip is what
    // Campos12::tipoPessoaOuEmpresa needs.
    ano.colunas12 = QStringLiteral(", d.codif, f.codtip");
    ano.ordem12 = QStringLiteral("5");
    // This and the next line form a pair: one column more in the first half of the UNION needs one
    // more in the second. The first half gives the result its column name, so the NULL carries
    // none.
    ano.contrato30 = QStringLiteral("c.dtassi AS dataassinaturacontrato");
    ano.convenio30 = QStringLiteral("CAST(NULL AS DATE)");
    // Does not ask which entity owns the contract, so the codes '3' and '5' of the common
    // expression do not arise here. SQL_Assinado puts :MES into record 10, at which Abrir_Selecoes
    // adds the month and the year.
    ano.despContrato10 = QStringLiteral("CASE WHEN c.codigo IS NULL OR TRIM(c.codigo) = '' OR c.ataregpreco = 'S' "
                                        "THEN '2' WHEN ")
                         + SQL_Assinado("c.dtassi") + QStringLiteral(" THEN '1' ELSE '4' END");
    // The order of the branches decides: 'OBRA DISPENSA' gives '3', because DISPENSA is looked for
    // anywhere in the text before OBRA is tried at its start. A commitment without a procurement
    // has NULL in all these columns and ends at '1'.
    ano.despLicitacao10 = QStringLiteral("CASE WHEN cl.carona = 'S' AND cl.registropreco = 'S' THEN '4' "
                                         "WHEN cl.licit LIKE '%DISPENSA%' OR cl.licit LIKE '%INEXIGIBILIDADE%' THEN '3' "
                                         "WHEN cl.licit LIKE 'MAT / SERV%' OR cl.licit LIKE 'OBRA%' "
                                         "OR cl.licit LIKE 'LEIL%' OR cl.licit LIKE 'PREGÃO%' THEN '2' ELSE '1' END");
    // The contract's managing unit as the contracts file sends it: its court
    // code (an empty one is none), else its body, "0" and unit. The suite's
    // local code ("02.02") comes last: it is no court code, and before the
    // unit's own it would name a unit the court never registered.
    ano.unidadeContrato = QStringLiteral("COALESCE(NULLIF(TRIM(tu.codtce), ''), tu.orgao || '0' || tu.unidade, "
                                         "c.codlo_gestor)");
}

void Avisar_Contrato_Sem_Assinatura(TModuloGerador& dm, TAno& ano)
{
    // Called by registro30 on CdsAux4's current row, with the contract's number already prepared.
    // The hook holds a reference to `dm`, so the module must live as long as the year's TAno is
    // used. It reads the signing date that contrato30 adds.
    ano.vinculo30 = [&dm](const QString& contrato) {
        if (!contrato.isEmpty() && Data(dm.CdsAux4, "DATAASSINATURACONTRATO").isEmpty())
            dm.Gravar_Log({QStringLiteral("(30) DATA DE ASSINATURA DO CONTRATO"),
                           QStringLiteral("(ERRO SICOM CÓD. 132) NÃO INFORMADO. CONTRATO: ")
                               + campo(dm.CdsAux4, "CONTRATO_KWIM"),
                           QStringLiteral("INFORMAR EM: CONTAS > CADASTROS AUXILIARES > CONTRATOS > CADASTRO > ABA "
                                          "CONTRATOS > CAMPO \"DT. ASSINATURA\""),
                           false});
    };
}

// The layout that gives a contract by its signing date. Records 11 and 20 reuse the value
// functions of the shared tables by position: r11[4] and r20[8], both CODCO, are left out, and the
// source is 3 wide and not 7. Its fields need the extra columns set by Contrato_Por_Assinatura.
const TTabelas& Tabelas_Assinatura()
{
    const auto& r11 = Registro11();
    const auto& r20 = Registro20();
    static const TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidade},
                {.nome = "CODFUNCAO", .tipo = u"TF", .tamanho = 2, .valor = Campos10::funcao},
                {.nome = "CODSUBFUNCAO", .tipo = u"TF", .tamanho = 3, .valor = Campos10::subfuncao},
                {.nome = "CODPROGRAMA", .tipo = u"TF", .tamanho = 4, .valor = Campos10::programa},
                {.nome = "IDACAO", .tipo = u"TF", .tamanho = 4, .valor = Campos10::acao},
                {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4},
                {.nome = "elementodespesa", .tipo = u"TF", .tamanho = 6, .valor = Campos10::elemento},
                {.nome = "subelemento", .tipo = u"TF", .tamanho = 2, .valor = Campos10::subelemento},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numero},
                {.nome = "dtempenho", .tipo = u"ST", .tamanho = 8, .valor = Campos10::data},
                {.nome = "modalidadeempenho", .tipo = u"TF", .tamanho = 1, .valor = Campos10::modalidade},
                {.nome = "tpempenho", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipoEmpenho},
                {.nome = "vlbruto", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valor},
                {.nome = "EspecificacaoEmpenho", .tipo = u"ST", .tamanho = 500, .valor = Campos10::especificacaoComSinais},
                {.nome = "despdeccontrato", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despContrato},
                {.nome = "codOrgaoRespContrato", .tipo = u"ST", .tamanho = 2},
                {.nome = "codUnidadeSubRespContrato", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidContrato},
                {.nome = "NROCONTRATO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::nroContrato},
                {.nome = "dataassinaturacontrato", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataContratoAssinado},
                {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 2, .valor = Campos10::termo},
                {.nome = "despDecConvenio", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConvenio},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConvenio},
                {.nome = "dataAssiConvenio", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConvenio},
                {.nome = "despDecConvConge", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConge},
                {.nome = "nroConvConge", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConge},
                {.nome = "dataAssiConvConge", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConge},
                {.nome = "DESPDECLICITACAO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::licitacao},
                {.nome = "orgaoResp", .tipo = u"ST", .tamanho = 2},
                {.nome = "unidResp", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidResp},
                {.nome = "NroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Campos10::nroProcesso},
                {.nome = "exercicioProcLicitatorio", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoProcesso},
                {.nome = "TIPOPROCESSO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoProcesso},
                {.nome = "CPF", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
                {.nome = "tipoemp_rpps", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoEmpRpps},
            },
        .registro11 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = r11[0].valor},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = r11[1].valor},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = r11[2].valor},
                {.nome = "CODFONTERECURSOS", .tipo = u"TF", .tamanho = 3, .valor = r11[3].valor},
                {.nome = "VLFONTE", .tipo = u"VL", .tamanho = 14, .valor = r11[5].valor},
            },
        .registro12 = Registro12_Pessoa_Ou_Empresa(),
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = r20[0].valor},
                {.nome = "CODORGAO3", .tipo = u"TF", .tamanho = 2, .valor = r20[1].valor},
                {.nome = "codunidade3", .tipo = u"ST", .tamanho = 8, .valor = r20[2].valor},
                {.nome = "nroempenho3", .tipo = u"ST", .tamanho = 22, .valor = r20[3].valor},
                {.nome = "dtempenho3", .tipo = u"DS", .tamanho = 8, .valor = r20[4].valor},
                {.nome = "nroreforco", .tipo = u"ST", .tamanho = 22, .valor = r20[5].valor},
                {.nome = "dtreforco", .tipo = u"DS", .tamanho = 8, .valor = r20[6].valor},
                {.nome = "codfonterecursos", .tipo = u"TF", .tamanho = 3, .valor = r20[7].valor},
                {.nome = "vlreforco", .tipo = u"VL", .tamanho = 14, .valor = r20[9].valor},
            },
        .registro30 = Registro30_Assinatura(),
    };
    return t;
}

// The layout that gives a contract by its year and the organ responsible for the procurement by
// its CNPJ, with the procurement kind 2 wide. Records 11 and 20 are the shared tables as they are,
// CODCO included, and record 12 sends the kinds 1, 2 and 3 from the selection.
const TTabelas& Tabelas_Exercicio_Contrato()
{
    static const TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidade},
                {.nome = "CODFUNCAO", .tipo = u"TF", .tamanho = 2, .valor = Campos10::funcao},
                {.nome = "CODSUBFUNCAO", .tipo = u"TF", .tamanho = 3, .valor = Campos10::subfuncao},
                {.nome = "CODPROGRAMA", .tipo = u"TF", .tamanho = 4, .valor = Campos10::programa},
                {.nome = "IDACAO", .tipo = u"TF", .tamanho = 4, .valor = Campos10::acao},
                {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4},
                {.nome = "elementodespesa", .tipo = u"TF", .tamanho = 6, .valor = Campos10::elemento},
                {.nome = "subelemento", .tipo = u"TF", .tamanho = 2, .valor = Campos10::subelemento},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numero},
                {.nome = "dtempenho", .tipo = u"ST", .tamanho = 8, .valor = Campos10::data},
                {.nome = "modalidadeempenho", .tipo = u"TF", .tamanho = 1, .valor = Campos10::modalidade},
                {.nome = "tpempenho", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipoEmpenho},
                {.nome = "vlbruto", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valor},
                {.nome = "EspecificacaoEmpenho", .tipo = u"ST", .tamanho = 500, .valor = Campos10::especificacao},
                {.nome = "despdeccontrato", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despContrato},
                {.nome = "codOrgaoRespContrato", .tipo = u"ST", .tamanho = 2},
                {.nome = "codUnidadeSubRespContrato", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidContrato},
                {.nome = "NROCONTRATO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::nroContrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoContrato},
                {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 2, .valor = Campos10::termo},
                {.nome = "despDecConvenio", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConvenio},
                {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConvenio},
                {.nome = "dataAssiConvenio", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConvenio},
                {.nome = "despDecConvConge", .tipo = u"TF", .tamanho = 1, .valor = Campos10::despConge},
                {.nome = "nroConvConge", .tipo = u"ST", .tamanho = 30, .valor = Campos10::nroConge},
                {.nome = "dataAssiConvConge", .tipo = u"ST", .tamanho = 8, .valor = Campos10::dataConge},
                {.nome = "DESPDECLICITACAO", .tipo = u"TF", .tamanho = 2, .valor = Campos10::licitacao},
                {.nome = "CNPJOrgaoRespLicit", .tipo = u"ST", .tamanho = 14, .valor = Campos10::orgaoResp},
                {.nome = "unidResp", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidResp},
                {.nome = "NroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Campos10::nroProcesso},
                {.nome = "exercicioProcLicitatorio", .tipo = u"ST", .tamanho = 4, .valor = Campos10::anoProcesso},
                {.nome = "TIPOPROCESSO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoProcesso},
                {.nome = "CPF", .tipo = u"ST", .tamanho = 11, .valor = Campos10::cpf},
            },
        .registro11 = Registro11(),
        .registro12 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos12::tipo},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos12::unidade},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos12::numero},
                {.nome = "tipodocumento", .tipo = u"TF", .tamanho = 1, .valor = Campos12::tipoDocumento},
                {.nome = "nrodocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos12::documento},
            },
        .registro20 = Registro20(),
        .registro30 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos30::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos30::orgao},
                {.nome = "CODUNIDADESUB", .tipo = u"ST", .tamanho = 8, .valor = Campos30::unidade},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos30::numero},
                {.nome = "DTEMPENHO", .tipo = u"DS", .tamanho = 8, .valor = Campos30::data},
                {.nome = "CODORGAORESPCONTRATO", .tipo = u"ST", .tamanho = 2},
                {.nome = "CODUNIDADESUBRESPCONTRATO", .tipo = u"ST", .tamanho = 8, .valor = Campos30::unidContrato},
                {.nome = "NROCONTRATO", .tipo = u"ST", .tamanho = 14, .valor = Campos30::contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Campos30::anoContrato},
                {.nome = "NROSEQUENCIALTERMOADITIVO", .tipo = u"ST", .tamanho = 2, .valor = Campos30::termo},
                {.nome = "NROCONVENIO", .tipo = u"ST", .tamanho = 30, .valor = Campos30::convenio},
                {.nome = "DATAASSINATURACONVENIO", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataConvenio},
                {.nome = "NROCONVENIOCONGE", .tipo = u"ST", .tamanho = 30, .valor = Campos30::conge},
                {.nome = "DATAASSINATURACONGE", .tipo = u"DS", .tamanho = 8, .valor = Campos30::dataConge},
            },
    };
    return t;
}

// Puts together the rules, tables and SQL parts that fit each other for this layout. The hooks
// need the module and are added by Ganchos_Assinatura.
void Ano_Assinatura(TAno& a)
{
    // Replaces the whole set, so each rule not named here goes back to its default. Single rules a
    // year wants otherwise must be set after this call.
    a.regras = {
        .especificacao = 500,
        .inicioTermo = 4,
        .tamanhoTermo = 2,
        .semLicitacao = QStringLiteral("1"),
        .comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
        .semSinais = false,
        .incisoPorLetra = true,
        .verificarFuncional = false,
    };
    a.tabelas = Tabelas_Assinatura();
    Contrato_Por_Assinatura(a);
}

// The hooks read columns that only Contrato_Por_Assinatura selects, so this goes with a year set
// up by Ano_Assinatura. Both hooks keep a reference to `dm`.
void Ganchos_Assinatura(TModuloGerador& dm, TAno& a, std::function<void(const QString&)> credor)
{
    Avisar_Contrato_Sem_Assinatura(dm, a);
    // Passes on the creditor code of CdsAux2's current row, on which registro12 calls it. The
    // wrapper makes ano.credor non-empty in any case, so `credor` itself must be callable: the
    // test in registro12 does not see an empty one.
    a.credor = [&dm, credor = std::move(credor)] { credor(campo(dm.CdsAux2, "CODIF")); };
}

// Replaces the common expression, so the kinds 5 and 6 do not arise. The texts must be equal and
// not just contain the word: 'OBRA DISPENSA' is listed for that reason and gives 1, or 4 with a
// public call, while any other wording gives 0.
void Processo_Por_Modalidade(TAno& ano)
{
    ano.tipoProcesso10 = QStringLiteral("CASE WHEN COALESCE(cl.chamadapub, 'N') <> 'S' THEN "
                                        "CASE WHEN cl.licit = 'INEXIGIBILIDADE' THEN 2 "
                                        "WHEN cl.licit IN ('DISPENSA', 'OBRA DISPENSA') THEN 1 ELSE 0 END "
                                        "ELSE CASE WHEN cl.licit = 'INEXIGIBILIDADE' THEN 3 "
                                        "WHEN cl.licit IN ('DISPENSA', 'OBRA DISPENSA') THEN 4 ELSE 0 END END");
}

// Here the kind goes by how the text begins: 'OBRA DISPENSA' gives '2', where
// Contrato_Por_Assinatura gives '3'. The process kind still looks for the word anywhere and gives
// 1 for it, but Completar_Empenho keeps that only for kind '3'. Both functions set
// despLicitacao10, so this one must be called after the other to have effect.
void Licitacao_Pelo_Inicio(TAno& ano)
{
    ano.despLicitacao10 = QStringLiteral("CASE WHEN cl.licit LIKE 'DISPENSA%' OR cl.licit LIKE 'INEXIGIBILIDADE%' THEN '3' "
                                         "WHEN cl.licit LIKE 'MAT / SERV%' OR cl.licit LIKE 'OBRA%' "
                                         "OR cl.licit LIKE 'LEIL%' OR cl.licit LIKE 'PREGÃO%' THEN '2' ELSE '1' END");
    ano.tipoProcesso10 = QStringLiteral("CASE WHEN COALESCE(cl.chamadapub, 'N') <> 'S' THEN "
                                        "CASE WHEN cl.licit LIKE '%INEXIGIBILIDADE%' THEN 2 "
                                        "WHEN cl.licit LIKE '%DISPENSA%' THEN 1 ELSE 0 END "
                                        "ELSE CASE WHEN cl.licit LIKE '%INEXIGIBILIDADE%' THEN 3 "
                                        "WHEN cl.licit LIKE '%DISPENSA%' THEN 4 ELSE 0 END END");
}

// Expects `ano` to be complete, with its tables, its SQL parts and above all its `empenho`
// function. Records 10, 11 and 12 are written commitment by commitment, then all reinforcements,
// then all late links.
void Gerar(TModuloGerador& dm, const TAno& ano)
{
    // Nothing has been opened yet at this point, so there is nothing to close.
    if (!dm.Abrir_Arquivo())
        return;
    if (ano.regras.verificarFuncional)
        dm.Verificar_Funcional_Programatica();
    const TModuloGerador::TBasesAnteriores basesAnteriores(dm);
    const TConsultas consultas = EmpenhosMes_::Abrir_Consultas(dm, ano);
    // Counts the lines written in all the loops below; at the end, zero means that the file got
    // none.
    dm.Contador = 0;
    EmpenhosMes_::Abrir_Selecoes(dm, ano);

    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Records 11 and 12 by commitment: unit, number, date.
    using EmpenhosMes_::TLinhasPorEmpenho;
    // Shared by both details, so that one key made from a commitment can be looked up in either.
    // Both must have been read before the first look-up, since a text not yet held would count as
    // one without details.
    TLinhasPorEmpenho::TTextos textos;
    const TLinhasPorEmpenho fontes(dm.CdsAux1, textos);
    const TLinhasPorEmpenho credores(dm.CdsAux2, textos);
    // A commitment split over records 10 (by creditor) has its sources and
    // creditors once, after its first: the court keys them by the
    // commitment, a second copy is a duplicate.
    std::set<TLinhasPorEmpenho::TChave> comDetalhes;
    while (!dm.CdsAux.Eof()) {
        // Made without adding texts: a unit or number that no detail holds gets the mark for
        // unknown.
        const TLinhasPorEmpenho::TChave chave = textos.chave(dm.CdsAux, false);
        // insert tells whether the key is new: of two records 10 for one commitment, the first
        // gets true and the second false. Keys with an unknown text are left out of the set,
        // because different commitments may share such a key; they have no details, so treating
        // each as the first writes nothing twice.
        const bool primeiro = TLinhasPorEmpenho::TTextos::nenhuma(chave) || comDetalhes.insert(chave).second;
        const std::span<const int> suasFontes = primeiro ? fontes.linhas(chave) : std::span<const int>();
        const std::span<const int> seusCredores = primeiro ? credores.linhas(chave) : std::span<const int>();
        // The year's function reads CdsAux's current row, the same that the record 10 below still
        // takes some of its fields from.
        const TEmpenho empenho = ano.empenho(consultas);
        dm.Gravar_Linha(Formata_Registro(ano.tabelas.registro10, TValoresEmpenho{dm, empenho}), true);
        for (const int linha : suasFontes) {
            // Moves the dataset to the row itself, since registro11 and its field functions read
            // the current row; registro12 needs the same below.
            dm.CdsAux1.setRecNo(linha);
            EmpenhosMes_::registro11(dm, empenho, ano);
            ++dm.Contador;
        }
        for (const int linha : seusCredores) {
            dm.CdsAux2.setRecNo(linha);
            EmpenhosMes_::registro12(dm, empenho, ano);
            ++dm.Contador;
        }
        ++dm.Contador;
        // The loop has no CdsAux.Next() of its own, so moving on to the next commitment rests on
        // this call.
        dm.Proximo_Registro();
    }

    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux3.RecordCount(), false);
    // Independent of the commitments above: a reinforcement may belong to one of an earlier month,
    // and its row carries the number, date and unit itself.
    for (dm.CdsAux3.First(); !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        EmpenhosMes_::registro20(dm, ano);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }

    // The same condition under which Selecoes makes the statement, so CdsAux4 is read only when it
    // was opened.
    if (!ano.tabelas.registro30.empty()) {
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux4.RecordCount(), false);
        for (dm.CdsAux4.First(); !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
            EmpenhosMes_::registro30(dm, ano);
            ++dm.Contador;
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
    }
    // Closed only now, because the record numbers in `fontes` and `credores` count on CdsAux1 and
    // CdsAux2 staying open through the loop of commitments.
    dm.CdsAux1.Close();
    dm.CdsAux2.Close();
    dm.CdsAux3.Close();
    dm.CdsAux4.Close();
    // No record of any kind was written, so the file is marked as empty before it is closed.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Bases_Anteriores();
    dm.Limpar_Filtros();
    dm.Fechar_Arquivo();
}

// Where Completar_Empenho ends with the last officer that fits, this gives the first. With one
// officer from January to June and another from March to December, a commitment of April gets the
// first here and the second there. When none fits, the value already in `e` is kept.
QString Primeiro_Ordenador(TModuloGerador& dm, const TConsultas& consultas, const TEmpenho& e)
{
    const QDate data = dm.CdsAux.FieldByName(QStringLiteral("DTEMPENHO")).AsDate();
    for (const TOrdenador& o : consultas.Ordenadores(e.unidadeCompleta))
        if (o.inicio <= data && data <= o.fim)
            return o.digitos;
    return e.cpf;
}

const std::vector<TOrdenador>& TConsultas::Ordenadores(const QString& codlo) const
{
    // A fixed empty list for units without officers, so the function can return a reference in
    // both cases and callers can loop over it without a test.
    static const std::vector<TOrdenador> nenhum;
    const auto u = ordenadoresDaUnidade.find(codlo);
    return u == ordenadoresDaUnidade.end() ? nenhum : u->second;
}

// Corrects the unit set by Completar_Empenho, so it must run after it. It acts for the kinds '2'
// and '3' only, when the procurement names no unit of its own and has a year of homologation;
// otherwise unidResp stays as it was.
void Unidade_Da_Homologacao(TModuloGerador& dm, const TConsultas& consultas, TEmpenho& e,
                            TUnidadesAnteriores& anteriores)
{
    if (consultas.semLicitacao || (e.licitacao != QLatin1String("2") && e.licitacao != QLatin1String("3")))
        return;
    const QString homologacao = campo(dm.CdsAux, "EXERCICIOHOMOLOGACAO").trimmed();
    if (!campo(dm.CdsAux, "UNIDRESP").isEmpty() || homologacao.isEmpty())
        return;
    // Compares texts, which gives the order of the numbers as long as both years have four digits.
    // A homologation in the run's year takes the entity's present unit.
    if (homologacao >= dm.AnoAtu) {
        e.unidResp = dm.CodUnid_Resplic;
        return;
    }
    // Each year is asked once in a run, and the answer is kept even when there is none: an empty
    // optional is stored, so a year without data is not asked again for every commitment.
    auto ano = anteriores.find(homologacao);
    if (ano == anteriores.end()) {
        std::optional<QString> unidade;
        if (const auto r = dm.Resplic_Do_Exercicio(homologacao))
            unidade = r->unidade;
        ano = anteriores.emplace(homologacao, unidade).first;
    }
    // Only a year without an answer falls back to the present unit; a year that answers with an
    // empty unit is taken at its word.
    e.unidResp = ano->second ? *ano->second : dm.CodUnid_Resplic;
}

void Ler_Com_Primeiro_Ordenador(TModuloGerador& dm, TAno& ano, const QString& resolverRPPS,
                                std::function<void(TEmpenho& e, const TEmpenho& lido)> doAno)
{
    // Held by a shared pointer because the function below is stored and may be copied: all copies
    // then use one cache, which lives as long as any of them.
    auto anteriores = std::make_shared<TUnidadesAnteriores>();
    // The rules are read at each commitment, from the year's own TAno.
    ano.empenho = [&dm, &ano, resolverRPPS, anteriores, doAno = std::move(doAno)](const TConsultas& consultas) {
        TEmpenho e = Ler_Empenho(dm, resolverRPPS, ano.regras);
        // The commitment before it was completed, for a year's step that needs a value as it was
        // read and not as the steps below leave it.
        const TEmpenho lido = e;
        Completar_Empenho(dm, consultas, e, ano.regras);
        // These two come after Completar_Empenho because each replaces a value it has set: the
        // officer's document and the responsible unit.
        e.cpf = Primeiro_Ordenador(dm, consultas, e);
        Unidade_Da_Homologacao(dm, consultas, e, *anteriores);
        // Runs last, so what the year changes is what is sent. It may be left empty.
        if (doAno)
            doAno(e, lido);
        return e;
    };
}

// The shorter form, for years that keep what Completar_Empenho finds: the last fitting officer and
// its choice of the responsible unit. The reference to `ano` puts the same condition on it, that
// the TAno is neither moved nor destroyed while in use.
void Ler_E_Completar(TModuloGerador& dm, TAno& ano, const QString& resolverRPPS)
{
    // The rules are read at each commitment, from the year's own TAno.
    ano.empenho = [&dm, &ano, resolverRPPS](const TConsultas& consultas) {
        TEmpenho e = Ler_Empenho(dm, resolverRPPS, ano.regras);
        Completar_Empenho(dm, consultas, e, ano.regras);
        return e;
    };
}

// Turns a year's settings into a list for reading, each with its name, its value and, for SQL
// parts, the statement it enters. It needs no database and no module.
std::vector<TRegraLida> Regras(const TAno& ano)
{
    const QString p = QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TRegras");
    const QString q = QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno");
    // The quotes show blanks at the ends and make an empty text visible as "".
    const auto entre = [](const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); };
    const auto dado = [&](const char* nome, int v) {
        return TRegraLida{p, QString::fromLatin1(nome), QString::number(v), TTipoRegra::Dado};
    };
    const auto palavras = [&](const char* nome, const QString& v) {
        return TRegraLida{p, QString::fromLatin1(nome), entre(v), TTipoRegra::Palavras};
    };
    // The source expression is passed empty because it needs the module. It enters only the
    // statements of records 11 and 20, and none of those is shown below.
    const EmpenhosMes_::TSelecoes s = EmpenhosMes_::Selecoes(ano, QString());
    // A part with the statement it stands in; the shared statement of a year
    // that gives none is not repeated.
    const auto consulta = [&](const char* nome, const QString& parte, const QString& sentenca) {
        // An empty part is listed as "" and without a statement.
        return TRegraLida{q, QString::fromLatin1(nome), entre(parte), TTipoRegra::Consulta,
                          parte.isEmpty() ? QString() : sentenca};
    };
    const TRegras& r = ano.regras;
    QStringList colunas;
    for (const auto& [nome, expressao] : ano.colunas10)
        colunas << expressao + QStringLiteral(" AS ") + nome;
    // Shown below in braces, as {"2", "3", "4"}. An empty {} means that Completar_Empenho compares
    // the kind with semLicitacao instead of using a list.
    QStringList comProcesso;
    for (const QString& k : r.comProcesso)
        comProcesso << entre(k);
    return {
        dado("especificacao", r.especificacao),
        dado("inicioTermo", r.inicioTermo),
        dado("tamanhoTermo", r.tamanhoTermo),
        Regra_Valor(p, "semLicitacao", r.semLicitacao),
        TRegraLida{p, QStringLiteral("comProcesso"),
                   QLatin1Char('{') + comProcesso.join(QStringLiteral(", ")) + QLatin1Char('}')},
        palavras("modalidadeProcesso", r.modalidadeProcesso),
        palavras("modalidadeFim", r.modalidadeFim),
        palavras("modalidadeDescricao", r.modalidadeDescricao),
        Regra_Valor(p, "semSinais", r.semSinais),
        Regra_Valor(p, "incisoPorLetra", r.incisoPorLetra),
        Regra_Valor(p, "verificarFuncional", r.verificarFuncional),
        Regra_Valor(p, "avisarCredorSemDocumento", r.avisarCredorSemDocumento),
        consulta("colunas10", colunas.join(QStringLiteral(", ")), s.registro10),
        consulta("despContrato10", ano.despContrato10, s.registro10),
        consulta("despLicitacao10", ano.despLicitacao10, s.registro10),
        consulta("tipoProcesso10", ano.tipoProcesso10, s.registro10),
        consulta("despConvenio10", ano.despConvenio10, s.registro10),
        consulta("despConge10", ano.despConge10, s.registro10),
        consulta("unidadeContrato", ano.unidadeContrato, EmpenhosMes_::SQL_Contratos(ano)),
        consulta("colunas12", ano.colunas12, s.registro12),
        consulta("ordem12", ano.ordem12, s.registro12),
        // A year that writes no record 30 runs none of its parts.
        consulta("contrato30", s.registro30.isEmpty() ? QString() : ano.contrato30, s.registro30),
        consulta("convenio30", s.registro30.isEmpty() ? QString() : ano.convenio30, s.registro30),
        consulta("condicoes30", s.registro30.isEmpty() ? QString() : ano.condicoes30, s.registro30),
    };
}

} // namespace EmpenhosMes
