// The pending-process list of a submission and its statements, one per
// step. Each statement selects the list's columns by name, cast to the
// list's types, and takes every value as a bound parameter; texts with
// accents travel as parameters too, so that the statement's text stays plain.
#include "registrations/TdmProcLic.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"
#include "registrations/GravacaoCadastro.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

// More than a label: the text is stored in FASE_PACOTE, and the steps find saved rows of package 1
// by searching it for PUBLICACAO. That word must stay in it, without accents, or packages already
// sent would look unsent.
const QString& TdmProcLic::FasePacote1()
{
    static const QString t = QStringLiteral("Fase de Itens/Pacote \"PUBLICACAO\"");
    return t;
}
// The steps of package 2 recognise their saved rows by the word JULGAMENTO inside this text.
const QString& TdmProcLic::FasePacote2()
{
    static const QString t = QStringLiteral("Fase Habilitaç./Pacote \"JULGAMENTO\"");
    return t;
}
// Found in saved rows by the word HOMOLOGACAO. GetCdsDigitacaoProcesso also compares the whole
// text for equality when it decides whether an unclosed process is blocked, so both uses must keep
// agreeing.
const QString& TdmProcLic::FasePacote3()
{
    static const QString t = QStringLiteral("Encerramento/Pacote \"HOMOLOGACAO\"");
    return t;
}
// Saved rows are found by the word OUTRAS, and the blocking pass compares the whole text, as it
// does for package 3.
const QString& TdmProcLic::FasePacote0()
{
    static const QString t = QStringLiteral("\"OUTRAS\" Modalidades");
    return t;
}
// The leading "1" carries the meaning: the statements test only the first character, and "1" makes
// CADLIC_DTJULGAMENTO_TCE the date of phase 2. The candidates get this text whenever their own
// does not begin with "2".
const QString& TdmProcLic::SequenciaFasesPadrao()
{
    static const QString t = QStringLiteral("1 – Julgamento antes da habilitação");
    return t;
}


namespace TdmProcLic_Pendentes_ {

// Pairs a column name with the SQL type that every step casts it to, so rows of different steps
// fit the same result set.
struct Coluna {
    const char* nome;
    const char* tipo;
};

// The list's columns, in its order. Texts as wide as the tables they come
// from, so that no process or phase order is cut short.
const std::vector<Coluna>& colunas()
{
    // The order matters: posicao turns it into the numbers used by ORDER BY. A column added here
    // appears in every step at once, as null until a step supplies an expression for it. The names
    // must match the keys used in the Expressoes maps, because a misspelt key is silently ignored.
    static const std::vector<Coluna> c = {
        {"MARCADO", "CHAR(1)"},
        {"EDITAVEL", "CHAR(1)"},
        {"REABERTURA_FASE", "VARCHAR(1)"},
        {"FLAG_DT", "VARCHAR(1)"},
        {"FLAG_COMP", "VARCHAR(1)"},
        {"FLAG_DESCMODLEI", "VARCHAR(1)"},
        {"DB", "INTEGER"},
        {"EMPRESA", "INTEGER"},
        {"CADLIC_NUMLIC", "INTEGER"},
        {"CADLIC_PROCLIC", "VARCHAR(20)"},
        {"CADLIC_ANO", "INTEGER"},
        {"CADLIC_EXECUCAO_OBRA", "INTEGER"},
        {"CADLIC_SEQUENCIAFASES_TCE", "VARCHAR(60)"},
        {"CADLIC_HOUVE_RETIF", "VARCHAR(1)"},
        {"CADLIC_DTRETIF", "DATE"},
        {"CADLIC_TIPOCADASTRO_TCE", "VARCHAR(60)"},
        {"PUBLICLIC_CODPUBL", "INTEGER"},
        {"PUBLICLIC_NROPUBL", "VARCHAR(10)"},
        {"PUBLICLIC_DTPUB", "DATE"},
        {"CADLIC_DTJULGAMENTO_TCE", "DATE"},
        {"CADLIC_DTHOM", "DATE"},
        {"CADLIC_COMP", "VARCHAR(1)"},
        {"CADLIC_COMP_DESCR", "VARCHAR(15)"},
        {"PROLICS_DTCREDE", "DATE"},
        {"ARQUIVO", "VARCHAR(20)"},
        {"PACOTE", "INTEGER"},
        {"FASE_PACOTE", "VARCHAR(80)"},
        {"DATA_PACOTE", "DATE"},
        {"REMESSA_NUMERO", "INTEGER"},
        {"REMESSA_AMBIENTE", "VARCHAR(20)"},
        {"PROCESSO_CODPUBL", "INTEGER"},
        {"PROCESSO_NROPUBL", "VARCHAR(10)"},
        {"PROCESSO_DTPUB", "DATE"},
        {"PROCESSO_FASE_PACOTE", "VARCHAR(80)"},
        {"PROCESSO_DATA_PACOTE", "DATE"},
        {"PROCESSO_REMESSA_RETIFICADA", "INTEGER"},
        {"PROCESSO_TIPOCADASTRO_TCE", "VARCHAR(60)"},
        {"ALTERACOES", "VARCHAR(1024)"},
        {"PK_GAVRO_CTRL_REMESSA", "BIGINT"},
        {"PK_GAVRO_CTRL_PROCESSO", "BIGINT"},
        {"INFO_REENVIO", "VARCHAR(100)"},
        {"OPERACIONAL", "VARCHAR(255)"},
        {"DESCMODLEI", "VARCHAR(100)"},
        {"ULT_REM_NUMERO", "INTEGER"},
    };
    return c;
}

using Expressoes = std::map<QString, QString>;

// Counts from one, as ORDER BY does. An unknown name gives 0, which is no valid position, so ordem
// may name only columns of the list.
int posicao(const char* nome)
{
    const auto& c = colunas();
    for (size_t i = 0; i < c.size(); ++i)
        if (qstrcmp(c[i].nome, nome) == 0)
            return int(i) + 1;
    return 0;
}

// Walks the full column list rather than the map, so each statement yields the same columns in the
// same order whatever the step fills in. With an empty map all columns are nulls, which is what
// sqlEstrutura relies on.
QString lista(const Expressoes& e)
{
    QStringList itens;
    for (const Coluna& c : colunas()) {
        const auto it = e.find(QString::fromLatin1(c.nome));
        // A column without an expression still becomes a typed null, for example CAST(NULL AS
        // DATE) AS DATA_PACOTE.
        const QString expr = it == e.end() ? QStringLiteral("NULL") : it->second;
        itens << QStringLiteral("CAST(%1 AS %2) AS %3").arg(expr, QString::fromLatin1(c.tipo),
                                                          QString::fromLatin1(c.nome));
    }
    return itens.join(QStringLiteral(",\n  "));
}

// The order every step gives its rows; a process's latest saved row first.
QString ordem()
{
    // Sorting by position avoids repeating long expressions, and with the present list it reads
    // ORDER BY 26, 11, 10, 29 DESC, 24. The descending submission number matters to Acumulador,
    // which keeps only the first row of a process within the pending steps.
    return QStringLiteral("\nORDER BY %1, %2, %3, %4 DESC, %5")
        .arg(posicao("PACOTE"))
        .arg(posicao("CADLIC_ANO"))
        .arg(posicao("CADLIC_PROCLIC"))
        .arg(posicao("REMESSA_NUMERO"))
        .arg(posicao("PROLICS_DTCREDE"));
}

// A text parameter as a typed value.
QString texto(const char* nome, int tamanho = 1024)
{
    // The cast gives the parameter a type where the statement alone would not reveal one, as
    // inside a CASE or a concatenation. The bound text has to fit the given width, so a longer
    // title or note needs a larger number here. The default equals the width of ALTERACOES.
    return QStringLiteral("CAST(:%1 AS VARCHAR(%2))").arg(QString::fromLatin1(nome)).arg(tamanho);
}

// A number kept as text: its value, or null when it is no number (a typed
// letter must not end the list with a conversion error).
QString inteiro(const QString& coluna)
{
    // Nine digits at most keep the value inside INTEGER: 999999999 fits, while ten digits could
    // overflow. " 2025 " gives 2025; "12a", an empty text and null all give null because the CASE
    // has no ELSE.
    return QStringLiteral("CASE WHEN TRIM(%1) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(%1) AS INTEGER) END").arg(coluna);
}

QString diaMes(const QString& data)
{
    // 5 March gives 05/03. A null date makes the whole expression null, so callers that
    // concatenate a date which may be missing wrap it in COALESCE.
    return QStringLiteral("LPAD(EXTRACT(DAY FROM %1), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM %1), 2, '0')").arg(data);
}

// ---- shared definitions

struct OpcoesCandidatos {
    // Turns the join to the publication into an inner one, for steps that have no meaning without
    // a published notice.
    bool publicacaoObrigatoria = false;
    // The same for the session: a process without one drops out of the candidates.
    bool sessaoObrigatoria = false;
    // Joins only the earliest accreditation date of each session, so that further dates do not
    // multiply the candidate row.
    bool credenciamentoMaisAntigo = false;
};

// The client record's layout year, read once.
const QString CteCliente = QStringLiteral(
    "CLI AS (SELECT FIRST 1 CASE WHEN TRIM(K.MEXER) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(K.MEXER) AS INTEGER) END "
    "AS MEXER_ANO FROM CADCLI K ORDER BY K.PK_CADCLI)");

// Written for the alias M of MODLIC inside the candidate expression. Outside it the same test must
// be made on X.DESCMODLEI.
const QString ModalidadeDispensa =
    QStringLiteral("(M.DESCMODLEI STARTING WITH 'DISPENSA' OR M.DESCMODLEI STARTING WITH 'INEXIG')");

// Builds the common source of the pending steps, one expression named CAND that they read under
// the alias X. The options change only the joins; the rules on entity, dates and file name are the
// same for all. A process can still give several rows, one for each session and accreditation
// date.
QString cteCandidatos(const OpcoesCandidatos& o)
{
    const QString juncaoPub = o.publicacaoObrigatoria ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");
    const QString juncaoSessao = o.sessaoObrigatoria ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");
    const QString maiorPub = QStringLiteral(
        "(SELECT MAX(P2.CODPUBL) FROM PUBLICLIC P2 WHERE P2.FK_CADLIC = C.PK_CADLIC AND P2.EDITAL = 'S')");
    // Only the publication with the highest code is joined: with codes 1 and 3 marked as EDITAL,
    // code 3 is used. With the outer join both sides fall back to 0 when there is none, so an
    // unpublished process stays in with null publication columns.
    const QString ultimaPub = o.publicacaoObrigatoria
                                  ? QStringLiteral("P.CODPUBL = %1").arg(maiorPub)
                                  : QStringLiteral("COALESCE(P.CODPUBL, 0) = COALESCE(%1, 0)").arg(maiorPub);
    // The condition is added to the ON clause, not to WHERE, so a session without accreditation
    // dates keeps its row.
    const QString credenciamento =
        o.credenciamentoMaisAntigo
            ? QStringLiteral(" AND PS.DTCREDE = (SELECT MIN(P3.DTCREDE) FROM PROLICS P3 "
                             "WHERE P3.FK_CADLIC_SESSAO = SE.PK_CADLIC_SESSAO)")
            : QString();
    // The year rule accepts DTREAL from 2025 on, or DATAE before 2025 if the process was not
    // closed before 2025: DATAE in 2024 with no DTHOM is in, with DTHOM in 2024 it is out. A
    // layout year below 2025 gives RALIC or REDISPI, so steps that ask for EDITAL then find
    // nothing. An unknown year falls through to the newer names, and the join on 1 = 1 keeps the
    // candidates even when CADCLI is empty.
    return QStringLiteral(
               "CAND AS (SELECT DISTINCT C.PK_CADLIC, C.DB, C.EMPRESA, C.NUMLIC AS CADLIC_NUMLIC,\n"
               "    C.PROCLIC AS CADLIC_PROCLIC, %1 AS CADLIC_ANO, %2 AS CADLIC_EXECUCAO_OBRA,\n"
               "    CASE WHEN C.SEQUENCIAFASES_TCE STARTING WITH '2' THEN C.SEQUENCIAFASES_TCE\n"
               "         ELSE CAST(:SEQ_PADRAO AS VARCHAR(60)) END AS CADLIC_SEQUENCIAFASES_TCE,\n"
               "    C.HOUVE_RETIF AS CADLIC_HOUVE_RETIF, C.DTRETIF AS CADLIC_DTRETIF,\n"
               "    C.TIPOCADASTRO_TCE AS CADLIC_TIPOCADASTRO_TCE, P.CODPUBL AS PUBLICLIC_CODPUBL,\n"
               "    P.NROPUBL AS PUBLICLIC_NROPUBL, CAST(P.DTPUB AS DATE) AS PUBLICLIC_DTPUB,\n"
               "    C.DTJULGAMENTO_TCE AS CADLIC_DTJULGAMENTO_TCE, PS.DTCREDE AS PROLICS_DTCREDE,\n"
               "    CAST(C.DTHOM AS DATE) AS CADLIC_DTHOM, C.COMP AS CADLIC_COMP, M.DESCMODLEI,\n"
               "    C.DTENV, C.DTREAL, CLI.MEXER_ANO,\n"
               "    CAST(TRIM(CASE WHEN CLI.MEXER_ANO < 2025 THEN\n"
               "           CASE WHEN %3 THEN 'REDISPI' ELSE 'RALIC' END\n"
               "         WHEN %3 THEN 'DISPENSA'\n"
               "         WHEN C.REGISTROPRECO = 'S' AND C.CARONA = 'S' THEN 'REGADESAO'\n"
               "         ELSE 'EDITAL' END) AS VARCHAR(20)) AS ARQUIVO\n"
               "  FROM CADLIC C\n"
               "  JOIN MODLICANO MA ON MA.PK_MODLICANO = C.FK_MODLICANO\n"
               "  JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC\n"
               "  LEFT JOIN CLI ON 1 = 1\n"
               "  %4 PUBLICLIC P ON P.FK_CADLIC = C.PK_CADLIC AND P.EDITAL = 'S'\n"
               "  %5 CADLIC_SESSAO SE ON SE.FK_CADLIC = C.PK_CADLIC\n"
               "  LEFT JOIN PROLICS PS ON PS.FK_CADLIC_SESSAO = SE.PK_CADLIC_SESSAO%6\n"
               "  WHERE C.EMPRESA = :EMPRESA AND C.DB = :DB AND C.DATAE IS NOT NULL\n"
               "    AND EXISTS (SELECT 1 FROM CADLICITACAO CT WHERE CT.FK_CADLIC = C.PK_CADLIC)\n"
               "    AND (EXTRACT(YEAR FROM C.DTREAL) >= 2025\n"
               "         OR (EXTRACT(YEAR FROM C.DATAE) < 2025 AND COALESCE(EXTRACT(YEAR FROM C.DTHOM), 2025) >= 2025))\n"
               "    AND %7)")
        .arg(inteiro(QStringLiteral("C.ANO")), inteiro(QStringLiteral("C.EXECUCAO_OBRA")), ModalidadeDispensa,
             juncaoPub, juncaoSessao, credenciamento, ultimaPub);
}

// The saved rows of the entity, database number and environment.
const QString CteSalvos = QStringLiteral(
    "SALVO AS (SELECT PR.PK_GAVRO_CTRL_PROCESSO, PR.FK_GAVRO_CTRL_REMESSA, PR.CADLIC_PROCLIC, PR.ARQUIVO,\n"
    "    PR.PACOTE, PR.FASE_PACOTE, PR.REABERTURA_FASE, PR.DATA_PACOTE, PR.CADLIC_SEQUENCIAFASES_TCE,\n"
    "    PR.CADLIC_COMP, PR.CADLIC_HOUVE_RETIF, PR.CADLIC_DTRETIF, PR.CADLIC_TIPOCADASTRO_TCE,\n"
    "    PR.PUBLICLIC_CODPUBL, PR.PUBLICLIC_NROPUBL, PR.PUBLICLIC_DTPUB, PR.CADLIC_DTJULGAMENTO_TCE,\n"
    "    PR.PROLICS_DTCREDE, PR.CADLIC_DTHOM, PR.REMESSA_RETIFICADA, R.NUMERO, R.AMBIENTE\n"
    "  FROM GAVRO_CTRL_PROCESSO PR\n"
    "  JOIN GAVRO_CTRL_REMESSA R ON R.PK_GAVRO_CTRL_REMESSA = PR.FK_GAVRO_CTRL_REMESSA\n"
    "  WHERE R.EMPRESA = :EMPRESA AND R.DB = :DB AND R.AMBIENTE = :AMBIENTE)");

// Snapshot columns of a candidate (alias X).
Expressoes instantaneo()
{
    // Starting point for the steps over the candidates: they take this map and then add or replace
    // entries, such as ARQUIVO or OPERACIONAL. Rows start unmarked and editable; Acumulador and
    // the final passes may lock them later.
    Expressoes e;
    e[QStringLiteral("MARCADO")] = QStringLiteral("'N'");
    e[QStringLiteral("EDITAVEL")] = QStringLiteral("'S'");
    // CAND has to expose each of these under exactly this name, since the expression is only the
    // alias X put before it.
    for (const char* c : {"DB", "EMPRESA", "CADLIC_NUMLIC", "CADLIC_PROCLIC", "CADLIC_ANO", "CADLIC_EXECUCAO_OBRA",
                          "CADLIC_SEQUENCIAFASES_TCE", "CADLIC_HOUVE_RETIF", "CADLIC_DTRETIF", "CADLIC_TIPOCADASTRO_TCE",
                          "PUBLICLIC_CODPUBL", "PUBLICLIC_NROPUBL", "PUBLICLIC_DTPUB", "CADLIC_DTJULGAMENTO_TCE",
                          "PROLICS_DTCREDE", "CADLIC_DTHOM", "CADLIC_COMP", "DESCMODLEI", "ARQUIVO"})
        e[QString::fromLatin1(c)] = QStringLiteral("X.") + QString::fromLatin1(c);
    // FASE and TITULO are bound in PrepararConsultaPasso. A step that composes its own title
    // replaces the OPERACIONAL entry, and its statement then no longer has a TITULO parameter.
    e[QStringLiteral("FASE_PACOTE")] = texto("FASE", 80);
    e[QStringLiteral("OPERACIONAL")] = texto("TITULO", 255);
    return e;
}

// Saved columns of a joined saved row (alias S).
void salvos(Expressoes& e)
{
    // Requires a join that names SALVO as S. With an outer join that found nothing these columns
    // are null, and a null REMESSA_NUMERO is how GetCdsDigitacaoProcesso recognises a package that
    // was never sent.
    e[QStringLiteral("REMESSA_NUMERO")] = QStringLiteral("S.NUMERO");
    e[QStringLiteral("REMESSA_AMBIENTE")] = QStringLiteral("S.AMBIENTE");
    e[QStringLiteral("PROCESSO_CODPUBL")] = QStringLiteral("S.PUBLICLIC_CODPUBL");
    e[QStringLiteral("PROCESSO_NROPUBL")] = QStringLiteral("S.PUBLICLIC_NROPUBL");
    e[QStringLiteral("PROCESSO_DTPUB")] = QStringLiteral("S.PUBLICLIC_DTPUB");
    e[QStringLiteral("PROCESSO_FASE_PACOTE")] = QStringLiteral("S.FASE_PACOTE");
    e[QStringLiteral("PROCESSO_DATA_PACOTE")] = QStringLiteral("S.DATA_PACOTE");
    e[QStringLiteral("PROCESSO_TIPOCADASTRO_TCE")] = QStringLiteral("S.CADLIC_TIPOCADASTRO_TCE");
    e[QStringLiteral("PROCESSO_REMESSA_RETIFICADA")] = QStringLiteral("S.REMESSA_RETIFICADA");
    e[QStringLiteral("PK_GAVRO_CTRL_REMESSA")] = QStringLiteral("S.FK_GAVRO_CTRL_REMESSA");
    e[QStringLiteral("PK_GAVRO_CTRL_PROCESSO")] = QStringLiteral("S.PK_GAVRO_CTRL_PROCESSO");
}

// A missing or non-numeric code counts as 0 and passes, so only the listed codes keep a process
// out of the steps.
const QString Obra = QStringLiteral("COALESCE(X.CADLIC_EXECUCAO_OBRA, 0) NOT IN (1, 5, 6, 7, 8, 9, 10)");
// The date of package 2. CAND yields a phase order that begins with "2" or the default, which
// begins with "1", so ELSE covers exactly the first of these. It stays null while the chosen date
// is missing.
const QString Fase2 = QStringLiteral(
    "(CASE WHEN X.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '1' THEN X.CADLIC_DTJULGAMENTO_TCE ELSE X.PROLICS_DTCREDE END)");

// Kind "2" or "5" of a row's event (`a` an alias).
QString retificacao(const QString& a)
{
    // Takes the alias because the same test is applied to the candidate X and to saved rows such
    // as SO and SR. Only the first character decides, so the wording after it may vary.
    return QStringLiteral("(%1.CADLIC_TIPOCADASTRO_TCE STARTING WITH '2' OR %1.CADLIC_TIPOCADASTRO_TCE STARTING WITH '5')")
        .arg(a);
}

QString retificadoEm(const QString& data)
{
    // True when a rectification is flagged, its kind fits and its date equals the given package
    // date. With DTRETIF and DTPUB both on 10/03 the rectification belongs to package 1. A null on
    // either side never matches.
    return QStringLiteral("(X.CADLIC_HOUVE_RETIF = 'S' AND X.CADLIC_DTRETIF = %1 AND %2)").arg(data, retificacao("X"));
}

// Saved rows are tied to a candidate by the process text, not by its numeric key. Entity and
// database number need no test here because SALVO is already limited to them.
const QString SalvoDoProcesso = QStringLiteral("S.CADLIC_PROCLIC = X.CADLIC_PROCLIC");

// The note of an earlier package date of the saved row S.
QString notaDataPacote()
{
    // Gives for example "Dt.Pacote anterior: 05/03 (rem. nº 12); ". The fallback to <vazio> is
    // needed because a null date would otherwise wipe out the whole note.
    return QStringLiteral("%1 || COALESCE(%2, '<vazio>') || %3 || S.NUMERO || '); '")
        .arg(texto("NOTA_DT", 40), diaMes(QStringLiteral("S.DATA_PACOTE")), texto("NOTA_REM", 20));
}

// The dates from which an annulment or revocation counts (#10.3, EVIC).
const QString EventoAposFases = QStringLiteral(
    "(X.CADLIC_DTRETIF >= CASE WHEN X.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '1' THEN X.CADLIC_DTHOM END\n"
    "     OR X.CADLIC_DTRETIF >= X.CADLIC_DTJULGAMENTO_TCE\n"
    "     OR X.CADLIC_DTRETIF >= CASE WHEN X.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '2' THEN X.PROLICS_DTCREDE END\n"
    "     OR X.CADLIC_DTRETIF >= X.PUBLICLIC_DTPUB)");

// A package sent again after a later reopening of package 1 (#20.1, #30.1).
QString reenvioAposReabertura(int pacote, const QString& contem)
{
    // The number of the last submission in which package 1 of this process was saved as reopened.
    // It is null without a reopening, but the EXISTS test below has already excluded that case.
    const QString reabertura = QStringLiteral(
        "(SELECT MAX(RB.NUMERO) FROM SALVO RB WHERE RB.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
        "        AND RB.FASE_PACOTE CONTAINING 'PUBLICACAO' AND RB.REABERTURA_FASE = 'S')");
    // Lets a package through if it was never saved, or if its latest ordinary submission is not
    // newer than the last reopening of package 1. With package 2 sent in 5 and package 1 reopened
    // in 7, package 2 is listed again. Once it goes out in 8, a saved row above 7 exists and the
    // process leaves the step.
    return QStringLiteral(
               "(S.PK_GAVRO_CTRL_PROCESSO IS NULL\n"
               "   OR (EXISTS (SELECT 1 FROM SALVO RA WHERE RA.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
               "                 AND RA.FASE_PACOTE CONTAINING 'PUBLICACAO' AND RA.REABERTURA_FASE = 'S')\n"
               "       AND S.NUMERO = (SELECT MAX(SM.NUMERO) FROM SALVO SM WHERE SM.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
               "                         AND SM.FASE_PACOTE CONTAINING '%2' AND SM.REABERTURA_FASE <> 'S')\n"
               "       AND NOT EXISTS (SELECT 1 FROM SALVO SD WHERE SD.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
               "                         AND SD.PACOTE = %1 AND SD.REABERTURA_FASE <> 'S' AND SD.NUMERO > %3)))")
        .arg(pacote)
        .arg(contem, reabertura);
}

// "Cadastro inicial" again after package 1 went out reopened in production.
QString notaReabertoProducao()
{
    // Reads the tables directly instead of SALVO, because SALVO holds only the environment being
    // listed while this note depends on what was sent in PRODUCAO. Without such a reopening the
    // note is null.
    return QStringLiteral(
               "CASE WHEN EXISTS (SELECT 1 FROM GAVRO_CTRL_PROCESSO PP\n"
               "    JOIN GAVRO_CTRL_REMESSA RP ON RP.PK_GAVRO_CTRL_REMESSA = PP.FK_GAVRO_CTRL_REMESSA\n"
               "    WHERE RP.EMPRESA = :EMPRESA AND RP.DB = :DB AND RP.AMBIENTE = %1\n"
               "      AND PP.CADLIC_PROCLIC = X.CADLIC_PROCLIC AND PP.FASE_PACOTE CONTAINING 'PUBLICACAO'\n"
               "      AND PP.REABERTURA_FASE = 'S') THEN %2 END")
        .arg(texto("PRODUCAO", 20), texto("NOTA"));
}

// A step over the candidates: its saved-row join and conditions.
QString passoCandidatos(const OpcoesCandidatos& o, const Expressoes& e, const QString& juncaoSalvo,
                        const QString& condicoes)
{
    // DISTINCT folds candidates that become equal once only the list's columns remain. The body is
    // built before the WITH clause because its text decides which shared expressions have to be
    // declared.
    QString corpo = QStringLiteral("SELECT DISTINCT\n  %1\nFROM CAND X\n%2\nWHERE %3").arg(lista(e), juncaoSalvo, condicoes);
    QStringList ctes{CteCliente, cteCandidatos(o)};
    // A search of the finished text for the name decides it, so a step that reads SALVO need not
    // announce it. The name must stay in capitals, as the comparison is case-sensitive.
    if (corpo.contains(QLatin1String("SALVO")))
        ctes << CteSalvos;
    // CLI has to precede CAND, which reads it. The common sort order closes the statement.
    return QStringLiteral("WITH ") + ctes.join(QStringLiteral(",\n")) + QStringLiteral("\n") + corpo + ordem();
}

// ---- the steps

QString sqlRemessa()
{
    // Reads the submission's rows as they were saved, not from the current CADLIC, so a later
    // change of the process does not alter what is shown. The key of the submission alone selects
    // them, hence no entity or environment condition.
    Expressoes e;
    e[QStringLiteral("MARCADO")] = QStringLiteral("'S'");
    // Bound from TParametrosPasso, since whether the user may change these rows depends on how the
    // list was asked for.
    e[QStringLiteral("EDITAVEL")] = texto("EDITAVEL", 1);
    for (const char* c : {"REABERTURA_FASE", "CADLIC_NUMLIC", "CADLIC_PROCLIC", "CADLIC_ANO", "CADLIC_SEQUENCIAFASES_TCE",
                          "CADLIC_HOUVE_RETIF", "CADLIC_DTRETIF", "CADLIC_TIPOCADASTRO_TCE", "PUBLICLIC_CODPUBL",
                          "PUBLICLIC_NROPUBL", "PUBLICLIC_DTPUB", "CADLIC_DTJULGAMENTO_TCE", "CADLIC_DTHOM",
                          "CADLIC_COMP", "PROLICS_DTCREDE", "ARQUIVO", "PACOTE", "FASE_PACOTE", "DATA_PACOTE"})
        e[QString::fromLatin1(c)] = QStringLiteral("PR.") + QString::fromLatin1(c);
    e[QStringLiteral("DB")] = QStringLiteral("R.DB");
    e[QStringLiteral("EMPRESA")] = QStringLiteral("R.EMPRESA");
    e[QStringLiteral("REMESSA_NUMERO")] = QStringLiteral("R.NUMERO");
    e[QStringLiteral("REMESSA_AMBIENTE")] = QStringLiteral("R.AMBIENTE");
    e[QStringLiteral("PROCESSO_CODPUBL")] = QStringLiteral("PR.PUBLICLIC_CODPUBL");
    e[QStringLiteral("PROCESSO_NROPUBL")] = QStringLiteral("PR.PUBLICLIC_NROPUBL");
    e[QStringLiteral("PROCESSO_DTPUB")] = QStringLiteral("PR.PUBLICLIC_DTPUB");
    e[QStringLiteral("PROCESSO_FASE_PACOTE")] = QStringLiteral("PR.FASE_PACOTE");
    e[QStringLiteral("PROCESSO_DATA_PACOTE")] = QStringLiteral("PR.DATA_PACOTE");
    e[QStringLiteral("PROCESSO_REMESSA_RETIFICADA")] = QStringLiteral("PR.REMESSA_RETIFICADA");
    e[QStringLiteral("PROCESSO_TIPOCADASTRO_TCE")] = QStringLiteral("PR.CADLIC_TIPOCADASTRO_TCE");
    e[QStringLiteral("ALTERACOES")] = QStringLiteral("SUBSTRING(PR.OBS_NOTAS FROM 1 FOR 1024)");
    e[QStringLiteral("PK_GAVRO_CTRL_REMESSA")] = QStringLiteral("R.PK_GAVRO_CTRL_REMESSA");
    e[QStringLiteral("PK_GAVRO_CTRL_PROCESSO")] = QStringLiteral("PR.PK_GAVRO_CTRL_PROCESSO");
    // Filled only if the submission refers to another one. Acumulador locks an editable row that
    // has this text, so it also works as a switch. The COALESCE calls keep it from becoming null
    // when a part is missing.
    e[QStringLiteral("INFO_REENVIO")] = QStringLiteral(
        "CASE WHEN R.FK_GAVRO_CTRL_REMESSA IS NOT NULL THEN 'Reenviou \"' ||\n"
        "    COALESCE((SELECT FIRST 1 RV.REENVIOU FROM GAVRO_CTRL_PROCESSO RV\n"
        "              WHERE RV.FK_GAVRO_CTRL_REMESSA = R.FK_GAVRO_CTRL_REMESSA\n"
        "                AND RV.CADLIC_PROCLIC = PR.CADLIC_PROCLIC AND RV.DB = PR.DB), '')\n"
        "    || '\" remessa ' || COALESCE(R.REMESSA_REF, '') END");
    e[QStringLiteral("OPERACIONAL")] = texto("TITULO", 255);
    // The saved row has no modality text, so it is looked up in the current process. Acumulador
    // needs it to decide whether an EDITAL row can stay editable.
    e[QStringLiteral("DESCMODLEI")] = QStringLiteral(
        "(SELECT FIRST 1 M.DESCMODLEI FROM CADLIC C\n"
        "   JOIN MODLICANO MA ON MA.PK_MODLICANO = C.FK_MODLICANO\n"
        "   JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC\n"
        "  WHERE C.NUMLIC = PR.CADLIC_NUMLIC AND C.DB = R.DB)");
    return QStringLiteral("SELECT\n  %1\nFROM GAVRO_CTRL_PROCESSO PR\n"
                          "JOIN GAVRO_CTRL_REMESSA R ON R.PK_GAVRO_CTRL_REMESSA = PR.FK_GAVRO_CTRL_REMESSA\n"
                          "WHERE R.PK_GAVRO_CTRL_REMESSA = :PK_REMESSA")
               .arg(lista(e))
           + ordem();
}

QString sqlEvicExercicioAnterior()
{
    // Works from saved rows rather than candidates and does not use salvos, but still passes the
    // submission's number and keys on. The saved EDITAL row is turned into an EVIC row dated by
    // its annulment or revocation.
    Expressoes e;
    e[QStringLiteral("MARCADO")] = QStringLiteral("'S'");
    e[QStringLiteral("EDITAVEL")] = QStringLiteral("'S'");
    for (const char* c : {"CADLIC_NUMLIC", "CADLIC_PROCLIC", "CADLIC_ANO", "CADLIC_SEQUENCIAFASES_TCE",
                          "CADLIC_HOUVE_RETIF", "CADLIC_DTRETIF", "CADLIC_TIPOCADASTRO_TCE", "PUBLICLIC_CODPUBL",
                          "PUBLICLIC_NROPUBL", "PUBLICLIC_DTPUB", "CADLIC_DTJULGAMENTO_TCE", "CADLIC_DTHOM",
                          "CADLIC_COMP", "PROLICS_DTCREDE"})
        e[QString::fromLatin1(c)] = QStringLiteral("PR.") + QString::fromLatin1(c);
    e[QStringLiteral("DB")] = QStringLiteral("R.DB");
    e[QStringLiteral("EMPRESA")] = QStringLiteral("R.EMPRESA");
    e[QStringLiteral("ARQUIVO")] = QStringLiteral("'EVIC'");
    e[QStringLiteral("PACOTE")] = QStringLiteral("1");
    e[QStringLiteral("FASE_PACOTE")] = texto("FASE", 80);
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("PR.CADLIC_DTRETIF");
    e[QStringLiteral("REMESSA_NUMERO")] = QStringLiteral("R.NUMERO");
    e[QStringLiteral("REMESSA_AMBIENTE")] = QStringLiteral("R.AMBIENTE");
    e[QStringLiteral("PK_GAVRO_CTRL_REMESSA")] = QStringLiteral("R.PK_GAVRO_CTRL_REMESSA");
    e[QStringLiteral("PK_GAVRO_CTRL_PROCESSO")] = QStringLiteral("PR.PK_GAVRO_CTRL_PROCESSO");
    e[QStringLiteral("ALTERACOES")] =
        QStringLiteral("%1 || PR.ARQUIVO || ' ' || CASE PR.CADLIC_COMP WHEN '4' THEN 'anulado' ELSE 'revogado' END"
                       " || '(s) em 2025'")
            .arg(texto("NOTA"));
    // One statement covers two situations, and the condition admits only '4' and '7', so ELSE
    // means '7'. Both titles carry the prefixes that evicDe2025 looks for.
    e[QStringLiteral("OPERACIONAL")] =
        QStringLiteral("CASE PR.CADLIC_COMP WHEN '4' THEN %1 ELSE %2 END").arg(texto("TITULO4", 255), texto("TITULO7", 255));
    // An event leaves the list as soon as an EVIC row of package 1 with situation '4' or '7' is
    // saved for the process in the listed environment.
    return QStringLiteral(
               "SELECT DISTINCT\n  %1\nFROM GAVRO_CTRL_PROCESSO PR\n"
               "JOIN GAVRO_CTRL_REMESSA R ON R.PK_GAVRO_CTRL_REMESSA = PR.FK_GAVRO_CTRL_REMESSA\n"
               "WHERE R.EMPRESA = :EMPRESA AND R.DB = :DB AND PR.ARQUIVO = 'EDITAL' AND PR.PACOTE = 1\n"
               "  AND PR.CADLIC_COMP IN ('4', '7') AND PR.CADLIC_DTRETIF IS NOT NULL AND PR.CADLIC_HOUVE_RETIF = 'S'\n"
               "  AND (COALESCE(PR.CADLIC_TIPOCADASTRO_TCE, '') STARTING WITH '3'\n"
               "       OR COALESCE(PR.CADLIC_TIPOCADASTRO_TCE, '') STARTING WITH '4')\n"
               "  AND NOT EXISTS (SELECT 1 FROM GAVRO_CTRL_PROCESSO PE\n"
               "      JOIN GAVRO_CTRL_REMESSA RE ON RE.PK_GAVRO_CTRL_REMESSA = PE.FK_GAVRO_CTRL_REMESSA\n"
               "      WHERE RE.EMPRESA = :EMPRESA AND RE.DB = :DB AND RE.AMBIENTE = :AMBIENTE\n"
               "        AND PE.CADLIC_PROCLIC = PR.CADLIC_PROCLIC AND PE.PACOTE = 1\n"
               "        AND PE.CADLIC_COMP IN ('4', '7') AND PE.ARQUIVO = 'EVIC')")
               .arg(lista(e))
           + ordem();
}

QString sqlPacote1Inicial()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("1");
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("X.PUBLICLIC_DTPUB");
    e[QStringLiteral("REABERTURA_FASE")] = QStringLiteral("'N'");
    // A rectification on the publication date would look like one to be declared; the note
    // explains why the row is a first registration all the same.
    e[QStringLiteral("ALTERACOES")] =
        QStringLiteral("CASE WHEN %1 THEN %2 END").arg(retificadoEm(QStringLiteral("X.PUBLICLIC_DTPUB")), texto("NOTA"));
    // The outer join combined with a null S key means that no PUBLICACAO row exists yet. The
    // publication is optional here, so the package date can be null; the blocking pass then locks
    // the row.
    return passoCandidatos({}, e,
                           QStringLiteral("LEFT JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'PUBLICACAO'")
                               .arg(SalvoDoProcesso),
                           QStringLiteral("X.ARQUIVO = 'EDITAL' AND %1 AND S.PK_GAVRO_CTRL_PROCESSO IS NULL\n"
                                          "  AND X.CADLIC_COMP IN ('1', '2', '3')")
                               .arg(Obra));
}

// #10.3 (situation '4', kind "3") and #10.4 (situation '7', kind "4"), 2025.
QString sqlPacote1Evento()
{
    // The publication is required because the event refers to a published notice, and the earliest
    // accreditation date suffices for the date comparison.
    OpcoesCandidatos o;
    o.publicacaoObrigatoria = true;
    o.credenciamentoMaisAntigo = true;
    Expressoes e = instantaneo();
    e[QStringLiteral("PACOTE")] = QStringLiteral("1");
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("X.CADLIC_DTRETIF");
    e[QStringLiteral("ALTERACOES")] = texto("NOTA");
    // Situation and kind are parameters, so one statement serves both annulment and revocation. A
    // saved event blocks the row only if its date is the same too: a new DTRETIF lists the process
    // once more.
    return passoCandidatos(
        o, e, QString(),
        QStringLiteral(
            "X.ARQUIVO = 'EDITAL' AND %1 AND X.CADLIC_COMP = %2 AND X.CADLIC_DTRETIF IS NOT NULL\n"
            "  AND X.CADLIC_HOUVE_RETIF = 'S' AND X.CADLIC_TIPOCADASTRO_TCE STARTING WITH %3\n"
            "  AND %4\n"
            "  AND NOT EXISTS (SELECT 1 FROM SALVO SE WHERE SE.CADLIC_PROCLIC = X.CADLIC_PROCLIC AND SE.PACOTE = 1\n"
            "        AND SE.CADLIC_COMP = %2 AND SE.CADLIC_HOUVE_RETIF = 'S'\n"
            "        AND SE.CADLIC_DTRETIF = X.CADLIC_DTRETIF AND SE.CADLIC_TIPOCADASTRO_TCE STARTING WITH %3)")
            .arg(Obra, texto("SITUACAO", 1), texto("TIPO", 1), EventoAposFases));
}

QString sqlEventoImprevisivel()
{
    Expressoes e = instantaneo();
    // Overrides the file name computed in CAND. The conditions still see the original through
    // X.ARQUIVO, since this changes only the selected column.
    e[QStringLiteral("ARQUIVO")] = QStringLiteral("'EVIC'");
    e[QStringLiteral("PACOTE")] = QStringLiteral("1");
    // Situations '4' and '7' are dated by DTRETIF, or by the publication if that is missing. For
    // '5' and '6' the date comes from DTENV and then DTREAL.
    e[QStringLiteral("DATA_PACOTE")] =
        QStringLiteral("CASE WHEN X.CADLIC_COMP IN ('4', '7') THEN COALESCE(X.CADLIC_DTRETIF, X.PUBLICLIC_DTPUB)\n"
                       "     ELSE CAST(COALESCE(X.DTENV, X.DTREAL) AS DATE) END");
    e[QStringLiteral("ALTERACOES")] =
        QStringLiteral("%1 || CASE X.CADLIC_COMP WHEN '4' THEN 'anulado' WHEN '5' THEN 'deserto'\n"
                       "  WHEN '6' THEN 'fracassado' ELSE 'revogado' END || '(s)'")
            .arg(texto("NOTA"));
    e[QStringLiteral("OPERACIONAL")] =
        QStringLiteral("CASE X.CADLIC_COMP WHEN '4' THEN %1 WHEN '5' THEN %2 WHEN '6' THEN %3 ELSE %4 END")
            .arg(texto("TITULO4", 255), texto("TITULO5", 255), texto("TITULO6", 255), texto("TITULO7", 255));
    // From the 2025 layout on the file is EVIC; before it the file rule of
    // every step, which this step does not keep.
    return passoCandidatos(
        {}, e, QString(),
        QStringLiteral(
            "X.MEXER_ANO >= 2025 AND %1\n"
            "  AND (X.CADLIC_COMP IN ('4', '7')\n"
            "       OR (X.CADLIC_COMP IN ('5', '6') AND X.DESCMODLEI NOT STARTING WITH 'INEXIG'))\n"
            "  AND (%2\n"
            "       OR (X.CADLIC_COMP IN ('5', '6') AND EXTRACT(YEAR FROM COALESCE(X.DTENV, X.DTREAL)) >= 2026))\n"
            "  AND NOT EXISTS (SELECT 1 FROM SALVO SE WHERE SE.CADLIC_PROCLIC = X.CADLIC_PROCLIC AND SE.PACOTE = 1\n"
            "        AND SE.CADLIC_COMP IN ('4', '5', '6', '7') AND SE.ARQUIVO = 'EVIC')")
            .arg(Obra, EventoAposFases));
}

QString sqlPacote1Retificacao()
{
    // The publication must exist because its date is both the package date and the date that the
    // rectification is compared with.
    OpcoesCandidatos o;
    o.publicacaoObrigatoria = true;
    Expressoes e = instantaneo();
    salvos(e);
    // Used as a column and twice in the conditions. It takes the highest number over all packages
    // of the process, so the correction applies only while package 1 is the last thing sent.
    const QString ultima =
        QStringLiteral("(SELECT MAX(SU.NUMERO) FROM SALVO SU WHERE SU.CADLIC_PROCLIC = X.CADLIC_PROCLIC)");
    e[QStringLiteral("ULT_REM_NUMERO")] = ultima;
    e[QStringLiteral("PACOTE")] = QStringLiteral("1");
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("X.PUBLICLIC_DTPUB");
    e[QStringLiteral("ALTERACOES")] =
        QStringLiteral("CASE WHEN X.PUBLICLIC_DTPUB IS DISTINCT FROM CAST(S.DATA_PACOTE AS DATE) THEN %1 ELSE '' END")
            .arg(notaDataPacote());
    // With package 1 in submission 4 and no rectification flagged there, a correction dated on the
    // publication lists the process. After it goes out in 6 with the flag 'S', the latest
    // submission is already a rectified one and the process drops out.
    return passoCandidatos(
        o, e, QStringLiteral("JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'PUBLICACAO'").arg(SalvoDoProcesso),
        QStringLiteral("X.ARQUIVO = 'EDITAL' AND %1 AND X.CADLIC_COMP IN ('1', '2', '3') AND %2\n"
                       "  AND %3 > 0\n"
                       "  AND EXISTS (SELECT 1 FROM SALVO SL WHERE SL.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
                       "        AND SL.NUMERO = %3 AND SL.PACOTE = 1 AND COALESCE(SL.CADLIC_HOUVE_RETIF, '') <> 'S')")
            .arg(Obra, retificadoEm(QStringLiteral("X.PUBLICLIC_DTPUB")), ultima));
}

QString sqlPacote1Reabertura()
{
    // Both joins are inner: a process that has already reached judgement or closing must have a
    // publication and a session to be reopened.
    OpcoesCandidatos o;
    o.publicacaoObrigatoria = true;
    o.sessaoObrigatoria = true;
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("1");
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("X.PUBLICLIC_DTPUB");
    e[QStringLiteral("REABERTURA_FASE")] = QStringLiteral("'S'");
    // Tells apart the two ways into this step: a correction dated on the publication, and one
    // dated after the closing.
    e[QStringLiteral("ALTERACOES")] = QStringLiteral("CASE WHEN X.CADLIC_DTRETIF = X.PUBLICLIC_DTPUB THEN %1 ELSE %2 END")
                                          .arg(texto("NOTA"), texto("NOTA2"));
    // S must be the latest submission beyond package 1 and newer than any reopening that already
    // covers this publication. With package 3 in 9 and no reopening, 9 > 0 lists the process. Once
    // the reopening is saved in 10, 9 > 10 fails. COALESCE supplies the 0, as a comparison with
    // null would never be true.
    return passoCandidatos(
        o, e,
        QStringLiteral("JOIN SALVO S ON %1 AND (S.FASE_PACOTE CONTAINING 'JULGAMENTO' OR S.FASE_PACOTE CONTAINING "
                       "'HOMOLOGACAO')\n  AND S.REABERTURA_FASE <> 'S'")
            .arg(SalvoDoProcesso),
        QStringLiteral(
            "X.ARQUIVO = 'EDITAL' AND %1 AND X.CADLIC_HOUVE_RETIF = 'S'\n"
            "  AND (X.CADLIC_DTRETIF = X.PUBLICLIC_DTPUB\n"
            "       OR (X.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '1' AND X.CADLIC_DTHOM IS NOT NULL\n"
            "           AND X.CADLIC_DTRETIF > X.CADLIC_DTHOM))\n"
            "  AND %2 AND (X.CADLIC_DTHOM IS NOT NULL OR %3 IS NOT NULL)\n"
            "  AND S.NUMERO = (SELECT MAX(SU.NUMERO) FROM SALVO SU WHERE SU.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
            "        AND SU.PACOTE > 1)\n"
            "  AND S.NUMERO > COALESCE((SELECT MAX(SR.NUMERO) FROM SALVO SR WHERE SR.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
            "        AND SR.PACOTE = 1 AND SR.REABERTURA_FASE = 'S' AND SR.CADLIC_HOUVE_RETIF = 'S'\n"
            "        AND SR.CADLIC_DTRETIF >= X.PUBLICLIC_DTPUB AND %4), 0)")
            .arg(Obra, retificacao("X"), Fase2, retificacao("SR")));
}

QString sqlPacote2Inicial()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("2");
    // Can be null even though the process is listed, because the conditions also admit one with
    // only DTHOM filled. The blocking pass locks such a row while it has no submission number.
    e[QStringLiteral("DATA_PACOTE")] =
        QStringLiteral("CASE WHEN X.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '1' THEN X.CADLIC_DTJULGAMENTO_TCE\n"
                       "     WHEN X.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '2' THEN X.PROLICS_DTCREDE END");
    e[QStringLiteral("ALTERACOES")] = notaReabertoProducao();
    // An outer join lets unsent packages through, and reenvioAposReabertura decides about those
    // already saved.
    return passoCandidatos(
        {}, e, QStringLiteral("LEFT JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'JULGAMENTO'").arg(SalvoDoProcesso),
        QStringLiteral("X.ARQUIVO = 'EDITAL' AND %1 AND X.CADLIC_COMP IN ('2', '3')\n"
                       "  AND (%2 IS NOT NULL OR X.CADLIC_DTHOM IS NOT NULL)\n  AND %3")
            .arg(Obra, Fase2, reenvioAposReabertura(2, QStringLiteral("JULGAMENTO"))));
}

QString sqlPacote2Retificacao()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("2");
    e[QStringLiteral("DATA_PACOTE")] = Fase2;
    e[QStringLiteral("ALTERACOES")] =
        QStringLiteral("CASE WHEN %1 IS DISTINCT FROM CAST(S.DATA_PACOTE AS DATE) THEN %2 ELSE '' END")
            .arg(Fase2, notaDataPacote());
    // A correction later than the closing is left out, since sqlPacote2Reabertura takes it. The
    // inequality with the saved date also drops rows where either date is null. The last condition
    // looks for another saved row of package 2 that already carries the correction.
    return passoCandidatos(
        {}, e, QStringLiteral("JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'JULGAMENTO'").arg(SalvoDoProcesso),
        QStringLiteral(
            "X.ARQUIVO = 'EDITAL' AND %1 AND X.CADLIC_COMP IN ('2', '3') AND %2\n"
            "  AND %3 <> S.DATA_PACOTE\n"
            "  AND (X.CADLIC_DTHOM IS NULL OR X.CADLIC_DTHOM > X.CADLIC_DTRETIF)\n"
            "  AND NOT EXISTS (SELECT 1 FROM SALVO SO WHERE SO.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
            "        AND SO.PK_GAVRO_CTRL_PROCESSO <> S.PK_GAVRO_CTRL_PROCESSO AND SO.PACOTE = 2\n"
            "        AND SO.REABERTURA_FASE <> 'S' AND SO.CADLIC_HOUVE_RETIF = 'S' AND %4\n"
            "        AND SO.CADLIC_DTRETIF <= CASE WHEN SO.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '1'\n"
            "                                      THEN SO.CADLIC_DTJULGAMENTO_TCE ELSE SO.PROLICS_DTCREDE END)")
            .arg(Obra, retificadoEm(Fase2), Fase2, retificacao("SO")));
}

QString sqlPacote2Reabertura()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("2");
    e[QStringLiteral("DATA_PACOTE")] = Fase2;
    e[QStringLiteral("REABERTURA_FASE")] = QStringLiteral("'S'");
    // Reads for example "Dt.Pacote: 20/04; Fase: " followed by the text of package 3. The date
    // cannot be null here because the conditions require DTHOM.
    e[QStringLiteral("ALTERACOES")] = QStringLiteral("%1 || %2 || '; ' || %3 || %4")
                                          .arg(texto("NOTA_DTP", 20), diaMes(QStringLiteral("X.CADLIC_DTHOM")),
                                               texto("NOTA_FASE", 20), texto("FASE3", 80));
    // S is the closing that the correction goes behind: the latest saved package 3, itself not a
    // reopening. A reopening of package 2 already saved with a rectification date on or after the
    // closing takes the process out again.
    return passoCandidatos(
        {}, e,
        QStringLiteral("JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'HOMOLOGACAO' AND S.REABERTURA_FASE <> 'S'")
            .arg(SalvoDoProcesso),
        QStringLiteral(
            "X.ARQUIVO = 'EDITAL' AND %1 AND %2\n"
            "  AND X.CADLIC_DTHOM IS NOT NULL AND X.CADLIC_DTHOM < X.CADLIC_DTRETIF\n"
            "  AND S.NUMERO = (SELECT MAX(SU.NUMERO) FROM SALVO SU WHERE SU.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
            "        AND SU.PACOTE = 3)\n"
            "  AND NOT EXISTS (SELECT 1 FROM SALVO SO WHERE SO.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
            "        AND SO.PK_GAVRO_CTRL_PROCESSO <> S.PK_GAVRO_CTRL_PROCESSO AND SO.PACOTE = 2\n"
            "        AND SO.REABERTURA_FASE = 'S' AND SO.CADLIC_HOUVE_RETIF = 'S'\n"
            "        AND SO.CADLIC_DTRETIF >= X.CADLIC_DTHOM AND %3)")
            .arg(Obra, retificadoEm(Fase2), retificacao("SO")));
}

// Depends on a closing date or on situation '3' alone. A process in situation '3' without DTHOM is
// therefore listed with a null date, and one with DTHOM in another situation is listed too; the
// blocking pass locks both while they cannot be sent.
QString sqlPacote3Inicial()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("3");
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("X.CADLIC_DTHOM");
    e[QStringLiteral("ALTERACOES")] = notaReabertoProducao();
    return passoCandidatos(
        {}, e, QStringLiteral("LEFT JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'HOMOLOGACAO'").arg(SalvoDoProcesso),
        QStringLiteral("X.CADLIC_COMP NOT IN ('4', '7') AND X.ARQUIVO = 'EDITAL' AND %1\n"
                       "  AND (X.CADLIC_DTHOM IS NOT NULL OR X.CADLIC_COMP = '3')\n  AND %2")
            .arg(Obra, reenvioAposReabertura(3, QStringLiteral("HOMOLOGACAO"))));
}

QString sqlPacote3Retificacao()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("3");
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("X.CADLIC_DTHOM");
    // Shows the day and month sent before, so that the user sees what the new closing date
    // replaces.
    e[QStringLiteral("ALTERACOES")] =
        QStringLiteral("CASE WHEN X.CADLIC_DTHOM IS DISTINCT FROM CAST(S.DATA_PACOTE AS DATE)\n"
                       "  THEN %1 || COALESCE(%2, '<vazio>') || '; ' ELSE '' END")
            .arg(texto("NOTA_DTP", 20), diaMes(QStringLiteral("S.DATA_PACOTE")));
    // Here the closing date itself was corrected: DTRETIF equals the new DTHOM, which differs from
    // the saved package date. Another saved package 3 that already has the rectification keeps the
    // process out.
    return passoCandidatos(
        {}, e, QStringLiteral("JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'HOMOLOGACAO'").arg(SalvoDoProcesso),
        QStringLiteral(
            "%1 AND X.ARQUIVO = 'EDITAL' AND X.CADLIC_COMP = '3' AND %2\n"
            "  AND X.CADLIC_DTHOM <> S.DATA_PACOTE\n"
            "  AND NOT EXISTS (SELECT 1 FROM SALVO SO WHERE SO.CADLIC_PROCLIC = X.CADLIC_PROCLIC\n"
            "        AND SO.PK_GAVRO_CTRL_PROCESSO <> S.PK_GAVRO_CTRL_PROCESSO AND SO.PACOTE = 3\n"
            "        AND SO.REABERTURA_FASE <> 'S' AND SO.CADLIC_HOUVE_RETIF = 'S' AND %3\n"
            "        AND SO.CADLIC_DTRETIF <= SO.CADLIC_DTHOM)")
            .arg(Obra, retificadoEm(QStringLiteral("X.CADLIC_DTHOM")), retificacao("SO")));
}

QString sqlOutrasModalidades()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("PACOTE")] = QStringLiteral("0");
    // REGADESAO rows are dated by the closing, and the note of the step tells the user so;
    // DISPENSA rows use the publication.
    e[QStringLiteral("DATA_PACOTE")] =
        QStringLiteral("CASE WHEN X.ARQUIVO = 'REGADESAO' THEN X.CADLIC_DTHOM ELSE X.PUBLICLIC_DTPUB END");
    e[QStringLiteral("ALTERACOES")] = QStringLiteral("CASE WHEN X.ARQUIVO = 'REGADESAO' THEN %1 END").arg(texto("NOTA"));
    // Both file names arise only when the layout year is not below 2025. Annulled and revoked
    // DISPENSA processes are left to sqlEvicDispensa, so the two steps do not compete for them.
    return passoCandidatos(
        {}, e, QStringLiteral("LEFT JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'OUTRAS'").arg(SalvoDoProcesso),
        QStringLiteral("((X.ARQUIVO = 'DISPENSA' AND X.CADLIC_COMP NOT IN ('4', '7')) OR X.ARQUIVO = 'REGADESAO')\n"
                       "  AND %1 AND S.PK_GAVRO_CTRL_PROCESSO IS NULL")
            .arg(Obra));
}

QString sqlEvicDispensa()
{
    Expressoes e = instantaneo();
    salvos(e);
    e[QStringLiteral("ARQUIVO")] = QStringLiteral("'EVIC'");
    e[QStringLiteral("PACOTE")] = QStringLiteral("0");
    e[QStringLiteral("DATA_PACOTE")] = QStringLiteral("X.PUBLICLIC_DTPUB");
    e[QStringLiteral("ALTERACOES")] =
        QStringLiteral("%1 || CASE X.CADLIC_COMP WHEN '4' THEN 'anulado(s)' ELSE 'revogado(s)' END").arg(texto("NOTA"));
    e[QStringLiteral("OPERACIONAL")] =
        QStringLiteral("CASE X.CADLIC_COMP WHEN '4' THEN %1 ELSE %2 END").arg(texto("TITULO4", 255), texto("TITULO7", 255));
    // Tests the modality instead of ARQUIVO, so it holds whichever file name the layout year gave.
    // A saved row of the OUTRAS phase, of either file, keeps the process out.
    return passoCandidatos(
        {}, e, QStringLiteral("LEFT JOIN SALVO S ON %1 AND S.FASE_PACOTE CONTAINING 'OUTRAS'").arg(SalvoDoProcesso),
        QStringLiteral("(X.DESCMODLEI STARTING WITH 'DISPENSA' OR X.DESCMODLEI STARTING WITH 'INEXIG')\n"
                       "  AND X.CADLIC_COMP IN ('4', '7') AND %1 AND S.PK_GAVRO_CTRL_PROCESSO IS NULL")
            .arg(Obra));
}

QString sqlMigracao()
{
    // The same rule that CAND applies, repeated because the migration joins CADLIC directly and
    // does not read the candidates.
    const QString seq = QStringLiteral("CASE WHEN C.SEQUENCIAFASES_TCE STARTING WITH '2' THEN C.SEQUENCIAFASES_TCE "
                                       "ELSE CAST(:SEQ_PADRAO AS VARCHAR(60)) END");
    const QString fase2 = QStringLiteral("CASE WHEN (%1) STARTING WITH '1' THEN C.DTJULGAMENTO_TCE ELSE PS.DTCREDE END")
                              .arg(seq);
    Expressoes e;
    e[QStringLiteral("MARCADO")] = QStringLiteral("'S'");
    e[QStringLiteral("EDITAVEL")] = QStringLiteral("'S'");
    e[QStringLiteral("DB")] = QStringLiteral("G.DB");
    e[QStringLiteral("EMPRESA")] = QStringLiteral("G.EMPRESA");
    e[QStringLiteral("CADLIC_NUMLIC")] = QStringLiteral("G.NUMLIC");
    e[QStringLiteral("CADLIC_PROCLIC")] = QStringLiteral("G.PROCLIC");
    e[QStringLiteral("CADLIC_ANO")] = inteiro(QStringLiteral("G.ANO_PROCESSO"));
    e[QStringLiteral("CADLIC_EXECUCAO_OBRA")] = inteiro(QStringLiteral("C.EXECUCAO_OBRA"));
    e[QStringLiteral("CADLIC_SEQUENCIAFASES_TCE")] = seq;
    e[QStringLiteral("CADLIC_HOUVE_RETIF")] = QStringLiteral("C.HOUVE_RETIF");
    e[QStringLiteral("CADLIC_DTRETIF")] = QStringLiteral("C.DTRETIF");
    e[QStringLiteral("CADLIC_TIPOCADASTRO_TCE")] = QStringLiteral("C.TIPOCADASTRO_TCE");
    e[QStringLiteral("PUBLICLIC_CODPUBL")] = QStringLiteral("G.CODPUBL");
    e[QStringLiteral("PUBLICLIC_NROPUBL")] = QStringLiteral("G.NROPUBL");
    e[QStringLiteral("PUBLICLIC_DTPUB")] = QStringLiteral("G.DTPUB");
    e[QStringLiteral("CADLIC_DTJULGAMENTO_TCE")] = QStringLiteral("C.DTJULGAMENTO_TCE");
    e[QStringLiteral("PROLICS_DTCREDE")] = QStringLiteral("PS.DTCREDE");
    e[QStringLiteral("CADLIC_DTHOM")] = QStringLiteral("C.DTHOM");
    e[QStringLiteral("CADLIC_COMP")] = QStringLiteral("C.COMP");
    e[QStringLiteral("ARQUIVO")] = QStringLiteral("G.ARQUIVO");
    // Anything but EDITAL is stored as package 0, the number that the other steps use for such
    // files, whatever the legacy row says.
    e[QStringLiteral("PACOTE")] = QStringLiteral("CASE WHEN G.ARQUIVO = 'EDITAL' THEN G.PACOTE ELSE 0 END");
    e[QStringLiteral("FASE_PACOTE")] =
        QStringLiteral("CASE G.PACOTE WHEN 1 THEN %1 WHEN 2 THEN %2 WHEN 3 THEN %3\n"
                       "  ELSE CASE WHEN G.ARQUIVO <> 'EDITAL' THEN %4 ELSE '' END END")
            .arg(texto("FASE1", 80), texto("FASE2", 80), texto("FASE3", 80), texto("FASE0", 80));
    e[QStringLiteral("DATA_PACOTE")] =
        QStringLiteral("CASE G.PACOTE WHEN 1 THEN CAST(G.DTPUB AS DATE)\n"
                       "  WHEN 2 THEN CASE WHEN C.SEQUENCIAFASES_TCE = '2' THEN PS.DTCREDE ELSE C.DTJULGAMENTO_TCE END\n"
                       "  WHEN 3 THEN CAST(C.DTHOM AS DATE)\n"
                       "  ELSE CASE WHEN G.ARQUIVO <> 'EDITAL' THEN CAST(G.DTPUB AS DATE) END END");
    // With phase 2 on 10/02, a rectification on 20/02 of kind "2" or "5" and no closing, the row
    // counts as reopened. An unknown phase 2 date makes the comparison fail and gives 'N'. The
    // replacement is needed because C is the table CADLIC itself, whose column has no CADLIC_
    // prefix.
    e[QStringLiteral("REABERTURA_FASE")] =
        QStringLiteral("CASE WHEN C.HOUVE_RETIF = 'S' AND C.DTRETIF > %1\n"
                       "  AND (C.DTHOM IS NULL OR C.DTHOM < C.DTRETIF) AND %2 THEN 'S' ELSE 'N' END")
            .arg(fase2, retificacao("C").replace(QLatin1String("C.CADLIC_TIPOCADASTRO_TCE"),
                                                 QLatin1String("C.TIPOCADASTRO_TCE")));
    e[QStringLiteral("OPERACIONAL")] = texto("TITULO", 255);
    // A process with any saved row that has a phase in the environment is skipped as a whole,
    // whichever package that row holds. The joins to sessions and accreditation dates can repeat a
    // package, and the caller that stores the rows removes the repeats.
    return QStringLiteral(
               "WITH %1\n"
               "SELECT DISTINCT\n  %2\nFROM GAVRO_CONTROLE_EDITAL G\n"
               "JOIN CADLIC C ON C.EMPRESA = G.EMPRESA AND C.DB = G.DB AND C.NUMLIC = G.NUMLIC\n"
               "JOIN CADLIC_SESSAO SE ON SE.FK_CADLIC = C.PK_CADLIC\n"
               "JOIN TABEMPRESA T ON T.DB = G.DB AND T.EMPRESA = G.EMPRESA\n"
               "LEFT JOIN PROLICS PS ON PS.FK_CADLIC_SESSAO = SE.PK_CADLIC_SESSAO\n"
               "WHERE G.NROSEQ_REMESSA = :NRO_REMESSA AND G.DB = :DB AND G.EMPRESA = :EMPRESA\n"
               "  AND G.DTPUB IS NOT NULL\n"
               "  AND NOT EXISTS (SELECT 1 FROM SALVO S WHERE S.CADLIC_PROCLIC = C.PROCLIC AND S.FASE_PACOTE IS NOT NULL)")
               .arg(CteSalvos, lista(e))
           + ordem();
}

// Only the parameters the statement names are given.
TParam* parametro(TFDQuery& q, const char* nome) { return q.Params().FindParam(QString::fromLatin1(nome)); }

// A name that is absent from the statement is skipped, which lets PrepararConsultaPasso offer one
// common set of values to all steps.
void define(TFDQuery& q, const char* nome, const QString& valor)
{
    if (TParam* p = parametro(q, nome))
        p->setAsString(valor);
}

// The counterpart for whole numbers, always bound as 64 bits because submission keys are that
// wide.
void defineInteiro(TFDQuery& q, const char* nome, qint64 valor)
{
    if (TParam* p = parametro(q, nome))
        p->setAsLargeInt(valor);
}

} // namespace TdmProcLic_Pendentes_

// Chooses the statement and texts of one step, loads them into the query and binds the values;
// opening is left to the caller. The titles are more than labels: their "#" prefixes reach
// OPERACIONAL, where later passes test them and the final index sorts by them. Renumbering a title
// therefore changes which rows are locked or reconciled.
void TdmProcLic::PrepararConsultaPasso(TPassoPendente APasso, TFDQuery& q, const TParametrosPasso& AParametros)
{
    using namespace TdmProcLic_Pendentes_;
    using P = TPassoPendente;
    QString sql;
    QString titulo;
    QString fase;
    std::vector<std::pair<const char*, QString>> textos;
    switch (APasso) {
    case P::RemessaEmAlteracao:
        sql = sqlRemessa();
        titulo = QStringLiteral("#0 - Processos da Remessa em Alteração");
        break;
    case P::EvicExercicioAnterior:
        sql = sqlEvicExercicioAnterior();
        fase = FasePacote1();
        // The third level of the number is what sets these apart from the "#10.4" and "#10.7"
        // titles of EventoImprevisivel, because evicDe2025 compares the beginning of the text.
        textos = {{"TITULO4", QStringLiteral("#10.4.1 - Evento Imprevisível - EDITAL Anulado 2025")},
                  {"TITULO7", QStringLiteral("#10.7.1 - Evento Imprevisível - EDITAL Revogado 2025")},
                  {"NOTA", QStringLiteral("Remessa inicial EVIC ref. processo(s) do arquivo ")}};
        break;
    case P::Pacote1Inicial:
        sql = sqlPacote1Inicial();
        fase = FasePacote1();
        titulo = QStringLiteral("#10.1 - Cadastro Inicial do Pacote 1 (Publicação) do EDITAL");
        textos = {{"NOTA", QStringLiteral("NOTA: arquivo não caracteriza como retificação por não existir remessa "
                                          "anterior")}};
        break;
    case P::Pacote1Anulacao:
    case P::Pacote1Revogacao: {
        const bool anulacao = APasso == P::Pacote1Anulacao;
        sql = sqlPacote1Evento();
        fase = FasePacote1();
        titulo = anulacao ? QStringLiteral("#10.3 - Anulação do Pacote 1 (Publicação) do EDITAL")
                          : QStringLiteral("#10.4 - Revogação do Pacote 1 (Publicação) do EDITAL");
        // These two values steer the statement's conditions and are not shown: '4' with kind "3"
        // selects annulments, '7' with kind "4" selects revocations.
        textos = {{"SITUACAO", anulacao ? QStringLiteral("4") : QStringLiteral("7")},
                  {"TIPO", anulacao ? QStringLiteral("3") : QStringLiteral("4")},
                  {"NOTA", QStringLiteral("Processo Licitatório será referenciado apenas no ABERLIC")}};
        break;
    }
    case P::EventoImprevisivel:
        sql = sqlEventoImprevisivel();
        fase = FasePacote1();
        textos = {{"TITULO4", QStringLiteral("#10.4 - Evento Imprevisível - EDITAL Anulado")},
                  {"TITULO5", QStringLiteral("#10.5 - Evento Imprevisível - EDITAL Deserto")},
                  {"TITULO6", QStringLiteral("#10.6 - Evento Imprevisível - EDITAL Fracassado")},
                  {"TITULO7", QStringLiteral("#10.7 - Evento Imprevisível - EDITAL Revogado")},
                  {"NOTA", QStringLiteral("EVIC ref. processo(s) do arquivo EDITAL ")}};
        break;
    case P::Pacote1Retificacao:
        sql = sqlPacote1Retificacao();
        fase = FasePacote1();
        titulo = QStringLiteral("#10.2 - Retificação de Pacote 1 (Publicação) do EDITAL");
        break;
    case P::Pacote1Reabertura:
        sql = sqlPacote1Reabertura();
        fase = FasePacote1();
        titulo = QStringLiteral("#10.2.1 - Reabertura de fase (retificação) p/Pacote 1 (Publicação) do EDITAL");
        textos = {{"NOTA", QStringLiteral("Retificação informações pacote 1 (dt. retificação igual publicação)")},
                  {"NOTA2", QStringLiteral("Retificação informações de todos pacotes (dt. retificação maior "
                                           "encerramento")}};
        break;
    case P::Pacote2Inicial:
    case P::Pacote3Inicial:
        sql = APasso == P::Pacote2Inicial ? sqlPacote2Inicial() : sqlPacote3Inicial();
        fase = APasso == P::Pacote2Inicial ? FasePacote2() : FasePacote3();
        titulo = APasso == P::Pacote2Inicial
                     ? QStringLiteral("#20.1 - Cadastro Inicial do Pacote 2 (Julgamento/Habilitação) do EDITAL")
                     : QStringLiteral("#30.1 - Cadastro Inicial do Pacote 3 (Encerramento) do EDITAL");
        // PRODUCAO is compared with the environment stored in the submission, so it has to match
        // that value exactly; the note is text for the user.
        textos = {{"PRODUCAO", QStringLiteral("PRODUCAO")},
                  {"NOTA", QStringLiteral("Caracteriza cadastro inicial pois foi reenviado pacote 1 em "
                                          "retificação/modificação")}};
        break;
    case P::Pacote2Retificacao:
        sql = sqlPacote2Retificacao();
        fase = FasePacote2();
        titulo = QStringLiteral("#20.2 - Retificação de Pacote 2 (Julgamento/Habilitação) do EDITAL");
        break;
    case P::Pacote2Reabertura:
        sql = sqlPacote2Reabertura();
        fase = FasePacote2();
        titulo = QStringLiteral(
            "#20.2.1 - Reabertura de fase (retificação) p/Pacote 2 (Julgamento/Habilitação) do EDITAL");
        break;
    case P::Pacote3Retificacao:
        sql = sqlPacote3Retificacao();
        fase = FasePacote3();
        titulo = QStringLiteral("#30.2 - Retificação de Pacote 3 (Encerramento) do EDITAL");
        break;
    case P::OutrasModalidades:
        sql = sqlOutrasModalidades();
        fase = FasePacote0();
        titulo = QStringLiteral("#90 - Fase de Itens - Outras Modalidades");
        textos = {{"NOTA", QStringLiteral("NOTA: Considerando como data do pacote o Encerramento")}};
        break;
    case P::EvicDispensa:
        sql = sqlEvicDispensa();
        fase = FasePacote0();
        textos = {{"TITULO4", QStringLiteral("#94 - Evento Imprevisível - DISPENSA Anulada")},
                  {"TITULO7", QStringLiteral("#97 - Evento Imprevisível - DISPENSA Revogada")},
                  {"NOTA", QStringLiteral("EVIC ref. processo(s) do arquivo DISPENSA ")}};
        break;
    case P::MigracaoControleEdital:
        sql = sqlMigracao();
        // The prefix "#9" makes migrated rows subject to the same blocking pass as the pending
        // ones.
        titulo = QStringLiteral("#99 - Migração Remessa do Controle Edital");
        break;
    }
    // The previous step may have left the query open, so it is closed first. The values follow
    // only after the new statement, because the helpers look for the parameters that this
    // statement declares.
    q.Close();
    q.setSQL(sql);
    defineInteiro(q, "EMPRESA", AParametros.Empresa);
    defineInteiro(q, "DB", AParametros.Db);
    define(q, "AMBIENTE", AParametros.Ambiente);
    defineInteiro(q, "PK_REMESSA", AParametros.PkCtrlRemessa);
    define(q, "EDITAVEL", AParametros.Editavel);
    defineInteiro(q, "NRO_REMESSA", AParametros.NroRemessaMigracao);
    // Bound for all steps, yet only statements with the candidates or the migration name it; the
    // same goes for the other values in this block.
    define(q, "SEQ_PADRAO", SequenciaFasesPadrao());
    define(q, "TITULO", titulo);
    define(q, "FASE", fase);
    define(q, "FASE1", FasePacote1());
    define(q, "FASE2", FasePacote2());
    define(q, "FASE3", FasePacote3());
    define(q, "FASE0", FasePacote0());
    define(q, "NOTA_DT", QStringLiteral("Dt.Pacote anterior: "));
    define(q, "NOTA_REM", QStringLiteral(" (rem. nº "));
    define(q, "NOTA_DTP", QStringLiteral("Dt.Pacote: "));
    define(q, "NOTA_FASE", QStringLiteral("Fase: "));
    // The texts of the step come last and cover names such as NOTA and TITULO4 that the common
    // block does not bind.
    for (const auto& [nome, valor] : textos)
        define(q, nome, valor);
}

// Fills only what the migration step reads. The query comes back prepared but closed, so the
// caller opens it.
void TdmProcLic::PrepararConsultaMigracaoRemessaControleEdital(TFDQuery& q, int ANroRemessaMigracao, int AEmpresa,
                                                               int ADb, const QString& AAmbiente)
{
    TParametrosPasso p;
    p.Empresa = AEmpresa;
    p.Db = ADb;
    p.Ambiente = AAmbiente;
    p.NroRemessaMigracao = ANroRemessaMigracao;
    PrepararConsultaPasso(TPassoPendente::MigracaoControleEdital, q, p);
}

namespace TdmProcLic_Pendentes_ {

// One row of typed nulls: the list's structure.
QString sqlEstrutura() { return QStringLiteral("SELECT\n  %1\nFROM RDB$DATABASE").arg(lista({})); }

// The situation number is the index into the list: 3 gives "Encerrada" and 7 "Revogada". Numbers
// outside 0 to 8 give an empty text, returned from a static so that the reference stays valid.
const QString& situacao(int comp)
{
    static const QStringList t = {QStringLiteral("Iniciada"),   QStringLiteral("Aberta"),  QStringLiteral("Classificada"),
                                  QStringLiteral("Encerrada"),  QStringLiteral("Anulada"), QStringLiteral("Deserta"),
                                  QStringLiteral("Fracassada"), QStringLiteral("Revogada"), QStringLiteral("Adiada")};
    static const QString nenhuma;
    return comp >= 0 && comp < t.size() ? t[comp] : nenhuma;
}

// The situation as a number; none for an empty or typed-over one, which
// then has no text and counts as no situation.
std::optional<int> comp(const TDataSet& ds)
{
    // " 3 " gives 3, while an empty text or "A" gives no value. The distinction matters because 0
    // is a real situation and could not stand for "unknown".
    bool ok = false;
    const int v = ds.FieldByName(QStringLiteral("CADLIC_COMP")).AsString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Used mostly on OPERACIONAL, where the beginning of the title tells which step a row came from.
// Case matters, and an empty value matches no prefix in use.
bool comecaCom(const TDataSet& ds, const QString& campo, std::initializer_list<const char*> prefixos)
{
    const QString v = ds.FieldByName(campo).AsString();
    for (const char* p : prefixos)
        if (v.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// Both prefixes come from the titles bound for EvicExercicioAnterior, so the two places have to
// change together.
bool evicDe2025(const TDataSet& ds)
{
    return comecaCom(ds, QStringLiteral("OPERACIONAL"), {"#10.4.1", "#10.7.1"});
}

// Expects the row to be in insert or edit state already, as it is while Acumulador fills a new
// one. Unmarking goes with locking, so that a locked row is not left selected.
void bloqueia(TDataSet& ds)
{
    ds.FieldByName(QStringLiteral("MARCADO")).setAsString(QStringLiteral("N"));
    ds.FieldByName(QStringLiteral("EDITAVEL")).setAsString(QStringLiteral("N"));
}

// For rows already posted: it opens and posts the edit itself, so it must not be called while
// another edit of the row is under way.
void bloqueiaLinha(TDataSet& ds)
{
    ds.Edit();
    bloqueia(ds);
    ds.Post();
}

// Submission numbers are compared as plain integers, so a missing or unreadable one becomes 0,
// which the callers treat as not sent.
int inteiroOuZero(const TField& f)
{
    if (f.IsNull())
        return 0;
    bool ok = false;
    const int v = f.AsString().trimmed().toInt(&ok);
    return ok ? v : 0;
}

using Gancho = std::function<void(TDataSet&)>;

// Appends a step's rows to the list (a process already listed by a pending
// step keeps its first row); the first error text, if any, is returned.
class Acumulador {
public:
    // Keeps only a reference, so the result set must outlive the accumulator. One instance has to
    // serve all steps of a list, since it remembers which processes are already in.
    explicit Acumulador(TFDQuery& resultado) : m_res(resultado) {}

    // Opens a prepared step and copies its rows one by one. An empty text means success, also when
    // the step has no rows. The step stays open afterwards, which lets the caller read it again.
    QString adicionar(TFDQuery& passo, const Gancho& gancho = {})
    {
        try {
            passo.Open();
        } catch (const std::exception& e) {
            // A failure without a message still needs some text, because the caller takes an empty
            // one for success.
            const QString texto = TextoDe(e);
            return texto.trimmed().isEmpty() ? QStringLiteral("Falha na consulta dos processos.") : texto;
        }
        if (passo.IsEmpty())
            return {};
        // The fields are matched by name once, before the loop, and not again for each row. All
        // steps select the same column list as the result set, so each name has its counterpart.
        std::vector<std::pair<const TField*, TField*>> pares;
        for (const auto& f : passo.Fields())
            pares.emplace_back(f.get(), &m_res.FieldByName(f->FieldName().toUpper()));
        TField& numlic = passo.FieldByName(QStringLiteral("CADLIC_NUMLIC"));
        TField& descr = m_res.FieldByName(QStringLiteral("CADLIC_COMP_DESCR"));
        TField& info = m_res.FieldByName(QStringLiteral("INFO_REENVIO"));
        TField& editavel = m_res.FieldByName(QStringLiteral("EDITAVEL"));
        TField& arquivo = m_res.FieldByName(QStringLiteral("ARQUIVO"));
        TField& modalidade = m_res.FieldByName(QStringLiteral("DESCMODLEI"));
        TField& operacional = m_res.FieldByName(QStringLiteral("OPERACIONAL"));
        for (passo.First(); !passo.Eof(); passo.Next()) {
            // Rows without a process number cannot be compared, so they are always added and never
            // remembered.
            const bool temNumero = !numlic.IsNull();
            const qint64 numero = temNumero ? numlic.AsLargeInt() : 0;
            if (temNumero) {
                // Skipped only if the first row came from a pending step. If it came from #0,
                // later rows of the process are added beside it, and GetCdsDigitacaoProcesso
                // reconciles them afterwards.
                const auto it = m_primeiro.find(numero);
                if (it != m_primeiro.end() && !it->second)
                    continue;
            }
            m_res.Append();
            for (const auto& [de, para] : pares)
                para->setValue(de->Value());
            // Read from the result row after the copy, because the description is derived from the
            // value just written.
            const std::optional<int> c = TdmProcLic_Pendentes_::comp(m_res);
            descr.setAsString(c ? situacao(*c) : QString());
            // A resend note on an editable row fixes it: the process already has its place in the
            // resent submission.
            if (!info.AsString().trimmed().isEmpty() && editavel.AsString() == QLatin1String("S"))
                bloqueia(m_res);
            if (arquivo.AsString().trimmed().toUpper() == QLatin1String("EDITAL")) {
                const QString m = modalidade.AsString().toUpper();
                // An EDITAL row stays editable only if its modality contains one of these words
                // and not DISPENSA; an empty modality is therefore locked. The words with accents
                // are why the text is read as UTF-8.
                bool competitiva = false;
                for (const char* t : {"TOMADA", "CONVITE", "CONCURSO", "CONCORRÊNCIA", "LEIL", "PREGÃO"})
                    competitiva = competitiva || m.contains(QString::fromUtf8(t));
                if (m.contains(QLatin1String("DISPENSA")) || !competitiva)
                    bloqueia(m_res);
            }
            // Runs after the copy and the locking but before Post, so a step's hook sees the full
            // row and has the last word on it.
            if (gancho)
                gancho(m_res);
            m_res.Post();
            // Remembered only the first time, so the flag always describes the first row. The
            // order in which the steps run thus decides which of them shows a process.
            if (temNumero && !m_primeiro.count(numero))
                m_primeiro.emplace(numero, operacional.AsString().startsWith(QLatin1String("#0")));
        }
        return {};
    }

private:
    TFDQuery& m_res;
    // The first row of each process: whether it is one of the submission's own.
    std::unordered_map<qint64, bool> m_primeiro;
};

// Step rows of #0 as the reconciliation keeps them.
struct LinhaPropria {
    // The key for finding the submission's own row of a process; it is compared as text, as in the
    // statements.
    QString proclic;
    QString fasePacote;
    int numero;
    // Starts as the step gave it. The reconciliation sets it and editavel to "N" when a
    // rectification row takes over, and only then is the row written back.
    QString marcado;
    QString editavel;
};

// Frees the previous year's connection, also on a failure.
struct ConexaoAnterior {
    // Declared before the query that points to it, so it also outlives the query if the members
    // are destroyed in the default order.
    std::unique_ptr<TFDConnection> conexao;
    std::unique_ptr<TFDQuery> consulta;
    ~ConexaoAnterior()
    {
        // The query goes first because it refers to the connection about to be closed.
        consulta.reset();
        if (conexao) {
            try {
                conexao->Close();
            } catch (const Exception&) {
                // Nothing of it is needed any more.
            }
        }
    }
};

// The 2025 events' rows take the organ, unit and reason of last year's
// process; any failure leaves them as the step gave them.
void completarEvicExercicioAnterior(TdmProcLic& dm, TFDQuery& AResultado)
{
    ConexaoAnterior anterior;
    try {
        // Walks the whole result set, not just the last step, so the submission's own rows are
        // passed over by the two tests on file and title.
        for (AResultado.First(); !AResultado.Eof(); AResultado.Next()) {
            if (AResultado.FieldByName(QStringLiteral("ARQUIVO")).AsString() != QLatin1String("EVIC")
                || !evicDe2025(AResultado))
                continue;
            // Connects only when the first matching row turns up, so a list without such events
            // never opens last year's database. If no connection is available the rows are left
            // alone.
            if (!anterior.conexao) {
                anterior.conexao = dm.AbrirConexaoExercicio(2025);
                if (!anterior.conexao)
                    continue;
                anterior.consulta = std::make_unique<TFDQuery>(anterior.conexao.get());
                anterior.consulta->setSQL(QStringLiteral(
                    "SELECT ORGAO_TCE, UNIDADE_TCE, MOTIVO FROM CADLIC WHERE PROCLIC = :PROCLIC AND DB = :DB"));
            }
            // One query serves all rows; it is closed before the parameters of the next process
            // are set.
            TFDQuery& q = *anterior.consulta;
            q.Close();
            q.ParamByName(QStringLiteral("PROCLIC"))
                .setAsString(AResultado.FieldByName(QStringLiteral("CADLIC_PROCLIC")).AsString());
            q.ParamByName(QStringLiteral("DB")).setAsInteger(AResultado.FieldByName(QStringLiteral("DB")).AsInteger());
            q.Open();
            // A process that last year's database does not have keeps the note of the step, and
            // the loop goes on with the next one.
            if (q.IsEmpty())
                continue;
            TField& alteracoes = AResultado.FieldByName(QStringLiteral("ALTERACOES"));
            QString nota = alteracoes.AsString();
            const std::pair<const char*, const char*> partes[] = {{"ORGAO_TCE", " (codOrgaoResp="},
                                                                  {"UNIDADE_TCE", " (codUnidadeSubResp="},
                                                                  {"MOTIVO", " (descricaoMotivoEvenImprevisivel="}};
            // Only filled values are added, so the note can grow by none, some or all of the three
            // labelled parts.
            for (const auto& [campo, rotulo] : partes) {
                const QString v = q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
                if (!v.isEmpty())
                    nota += QString::fromLatin1(rotulo) + v + QLatin1Char(')');
            }
            AResultado.Edit();
            alteracoes.setAsString(nota);
            AResultado.Post();
        }
    } catch (const std::exception&) {
        // Without last year's details the rows keep the step's note.
        if (AResultado.State() == TDataSetState::dsEdit)
            AResultado.Cancel();
    }
}

} // namespace TdmProcLic_Pendentes_

// Builds the list in memory in three stages: the steps add their rows, a pass locks those that
// cannot go out yet, and the rows of an edited submission are reconciled with the pending ones.
// The caller owns the returned query, positioned on its first row. A failing step ends the whole
// call with EDatabaseError instead of giving a partial list.
std::unique_ptr<TFDQuery> TdmProcLic::GetCdsDigitacaoProcesso(int& AProcessosAlteradosOutput,
                                                              int& AProcessosAdicionadosOutput, int AEmpresa, int ADb,
                                                              const QString& AAmbiente, bool AOpcaoIncluirPendentes,
                                                              qint64 APkCtrlRemessa, const QString& /*AFasePacote*/,
                                                              int ANroRemessaMigracao, bool APermitirReenviarProcesso)
{
    using namespace TdmProcLic_Pendentes_;
    using P = TPassoPendente;
    AProcessosAlteradosOutput = 0;
    AProcessosAdicionadosOutput = 0;
    // A missing client record or a year that is not a number becomes 0, which switches off all the
    // steps tied to 2025 or 2026.
    const int exercicio =
        DM && DM->CadCli ? int(Regional::TryStrToInt64(DM->CadCli->Exercicio().trimmed()).value_or(0)) : 0;

    auto resultado = std::make_unique<TFDQuery>(&DM->Conexao);
    TFDQuery& res = *resultado;
    // Rows are appended, edited and deleted below only to shape the list, so the changes are
    // cached in the set and not meant for the database.
    res.setCachedUpdates(true);
    res.setSQL(sqlEstrutura());
    res.Open();
    // The structure query returns one row of nulls, whose only use is to create the columns; it is
    // removed so that the list starts empty.
    res.First();
    res.Delete();

    TParametrosPasso parametros;
    parametros.Empresa = AEmpresa;
    parametros.Db = ADb;
    parametros.Ambiente = AAmbiente;
    parametros.PkCtrlRemessa = APkCtrlRemessa;
    parametros.NroRemessaMigracao = ANroRemessaMigracao;
    // Applies to the submission's own rows only. They can be changed if pending ones are offered
    // too or if resending is allowed; otherwise the list is for viewing.
    parametros.Editavel = AOpcaoIncluirPendentes || APermitirReenviarProcesso ? QStringLiteral("S") : QStringLiteral("N");

    Acumulador acumulador(res);
    // Prepares, opens and adds one step. The shared query is closed before the error is thrown, so
    // the data module is not left with an open cursor.
    const auto passo = [&](P p, TFDQuery& q, const Gancho& gancho = {}) {
        PrepararConsultaPasso(p, q, parametros);
        const QString erro = acumulador.adicionar(q, gancho);
        if (!erro.trimmed().isEmpty()) {
            cdsConsultaProcessos.Close();
            throw EDatabaseError(erro);
        }
    };
    // CAND fills in a default phase order for each process; outside EDITAL it is cleared again so
    // that the list does not show it.
    const Gancho semSequenciaForaDoEdital = [](TDataSet& ds) {
        if (ds.FieldByName(QStringLiteral("ARQUIVO")).AsString() != QLatin1String("EDITAL"))
            ds.FieldByName(QStringLiteral("CADLIC_SEQUENCIAFASES_TCE")).setValue(Variant());
    };

    // The submission's own rows get a separate query because the shared one is prepared again for
    // each following step, while these are read once more in the reconciliation.
    std::unique_ptr<TFDQuery> propria;
    if (APkCtrlRemessa > 0) {
        propria = std::make_unique<TFDQuery>(&DM->Conexao);
        passo(P::RemessaEmAlteracao, *propria);
    }
    if (AOpcaoIncluirPendentes) {
        // Has to run before the other pending steps: the blocking pass locks the rows that come
        // after a pending event of 2025, and the order of the steps is the order of the rows.
        if (exercicio == 2026) {
            passo(P::EvicExercicioAnterior, cdsConsultaProcessos);
            completarEvicExercicioAnterior(*this, res);
        }
        // From here on the order sets the priority, since a process keeps its first pending row.
        // One that was never sent but already has a closing date qualifies for packages 1, 2 and
        // 3, and is shown under package 1 alone.
        passo(P::Pacote1Inicial, cdsConsultaProcessos);
        if (exercicio == 2025) {
            passo(P::Pacote1Anulacao, cdsConsultaProcessos);
            passo(P::Pacote1Revogacao, cdsConsultaProcessos);
        }
        if (exercicio >= 2026)
            passo(P::EventoImprevisivel, cdsConsultaProcessos);
        passo(P::Pacote1Retificacao, cdsConsultaProcessos);
        // Reopenings are offered only for a new submission, not while an existing one is being
        // edited.
        if (APkCtrlRemessa <= 0)
            passo(P::Pacote1Reabertura, cdsConsultaProcessos);
        passo(P::Pacote2Inicial, cdsConsultaProcessos);
        passo(P::Pacote2Retificacao, cdsConsultaProcessos);
        if (APkCtrlRemessa <= 0)
            passo(P::Pacote2Reabertura, cdsConsultaProcessos);
        passo(P::Pacote3Inicial, cdsConsultaProcessos);
        passo(P::Pacote3Retificacao, cdsConsultaProcessos);
        // The steps for other modalities come last and share the hook that clears the phase order.
        passo(P::OutrasModalidades, cdsConsultaProcessos, semSequenciaForaDoEdital);
        passo(P::EvicDispensa, cdsConsultaProcessos, semSequenciaForaDoEdital);
    }
    if (ANroRemessaMigracao > 0)
        passo(P::MigracaoControleEdital, cdsConsultaProcessos);
    AProcessosAdicionadosOutput += res.RecordCount();

    // Rows that cannot go out yet: everything after a pending 2025 event,
    // a package without its date that was never sent, and packages 3 and 0
    // of a process that is not closed.
    bool evicPendente = false;
    // Must come before the index is set. It relies on the order in which the steps added the rows;
    // sorted by title, "#10.1" would precede "#10.4.1" and escape the lock of a pending 2025
    // event.
    for (res.First(); !res.Eof(); res.Next()) {
        // Further events of 2025 stay open while one is pending, so that they can all go out
        // together. Rows of #0 were added earlier and are not reached by this test.
        if (evicPendente && !evicDe2025(res)) {
            bloqueiaLinha(res);
            continue;
        }
        // Event rows with situations 4 to 7 skip the checks below: an annulled process is never
        // closed, and the rule for package 0 would otherwise lock it.
        const std::optional<int> c = comp(res);
        if (res.FieldByName(QStringLiteral("ARQUIVO")).AsString().toUpper() == QLatin1String("EVIC") && c && *c >= 4
            && *c <= 7) {
            if (evicDe2025(res)) {
                evicPendente = true;
                ++AProcessosAdicionadosOutput;
            }
            continue;
        }
        // Leaves out the submission's own rows, whose title begins with "#0"; those were accepted
        // when the submission was saved.
        if (!comecaCom(res, QStringLiteral("OPERACIONAL"), {"#1", "#2", "#3", "#9"}))
            continue;
        const QString fase = res.FieldByName(QStringLiteral("FASE_PACOTE")).AsString();
        // A package sent before may lack its date, since it has a submission number above zero. In
        // the test that follows, an unreadable situation differs from 3 as well and so locks
        // packages 3 and 0.
        if (res.FieldByName(QStringLiteral("DATA_PACOTE")).IsNull()
            && inteiroOuZero(res.FieldByName(QStringLiteral("REMESSA_NUMERO"))) <= 0)
            bloqueiaLinha(res);
        else if ((fase == FasePacote0() || fase == FasePacote3()) && c != std::optional<int>(3))
            bloqueiaLinha(res);
    }

    // OPERACIONAL leads, so the rows are grouped by step and those of "#0" stand before all
    // pending ones. The reconciliation below works in this order.
    res.AddIndex(QStringLiteral("INDICE"), QStringLiteral("OPERACIONAL;PACOTE;CADLIC_ANO;CADLIC_PROCLIC"));
    res.setIndexName(QStringLiteral("INDICE"));

    // Needed only when the submission's own rows and pending ones stand side by side, because
    // Acumulador lets both in for the same process.
    if (APkCtrlRemessa > 0 && AOpcaoIncluirPendentes && propria && !propria->IsEmpty()) {
        std::vector<LinhaPropria> proprias;
        for (propria->First(); !propria->Eof(); propria->Next())
            proprias.push_back({propria->FieldByName(QStringLiteral("CADLIC_PROCLIC")).AsString(),
                                propria->FieldByName(QStringLiteral("PROCESSO_FASE_PACOTE")).AsString(),
                                inteiroOuZero(propria->FieldByName(QStringLiteral("REMESSA_NUMERO"))),
                                propria->FieldByName(QStringLiteral("MARCADO")).AsString(),
                                propria->FieldByName(QStringLiteral("EDITAVEL")).AsString()});
        // The rows were selected by one submission key, so the first one's number holds for all;
        // the check for an empty query guarantees that there is a first.
        const int numero = proprias.front().numero;
        // Returns a pointer into the vector so that the caller can change the entry. It stays
        // valid because nothing is added to the vector after this point.
        const auto propriaDe = [&proprias](const QString& proclic) -> LinhaPropria* {
            for (LinhaPropria& l : proprias)
                if (l.proclic == proclic)
                    return &l;
            return nullptr;
        };
        // Rows to be removed are only noted during the walk and deleted after it, since a deletion
        // would move the cursor in the middle of the loop.
        std::vector<TBookmark> fora;
        res.First();
        while (!res.Eof()) {
            // The own rows are not judged themselves; they are the ones that the pending rows are
            // compared with.
            if (comecaCom(res, QStringLiteral("OPERACIONAL"), {"#0"})) {
                res.Next();
                continue;
            }
            const QString proclic = res.FieldByName(QStringLiteral("CADLIC_PROCLIC")).AsString();
            const TField& dtRetif = res.FieldByName(QStringLiteral("CADLIC_DTRETIF"));
            const TField& dataPacote = res.FieldByName(QStringLiteral("DATA_PACOTE"));
            const int remessa = inteiroOuZero(res.FieldByName(QStringLiteral("REMESSA_NUMERO")));
            // Null when the process is not in this submission; such a pending row is left as its
            // step gave it.
            LinhaPropria* own = propriaDe(proclic);
            // A pending rectification whose date equals the package date, and whose saved row
            // belongs to this very submission, replaces the own row: it is marked and fixed, and
            // the own row is noted as "N" to be written back below.
            if (res.FieldByName(QStringLiteral("CADLIC_HOUVE_RETIF")).AsString().trimmed() == QLatin1String("S")
                && !dtRetif.IsNull() && !dataPacote.IsNull() && dtRetif.AsDate() == dataPacote.AsDate()
                && remessa == numero) {
                if (own) {
                    own->marcado = own->editavel = QStringLiteral("N");
                    // The edit may move the row within the index: come back to it.
                    const TBookmark aqui = res.GetBookmark();
                    res.Edit();
                    res.FieldByName(QStringLiteral("MARCADO")).setAsString(QStringLiteral("S"));
                    res.FieldByName(QStringLiteral("EDITAVEL")).setAsString(QStringLiteral("N"));
                    res.Post();
                    res.GotoBookmark(aqui);
                    ++AProcessosAdicionadosOutput;
                }
                res.Next();
                continue;
            }
            // A submission holds a process in one package only.
            if (own && res.FieldByName(QStringLiteral("FASE_PACOTE")).AsString() != own->fasePacote
                && remessa != numero)
                fora.push_back(res.GetBookmark());
            res.Next();
        }
        // With the submission holding a process in package 1, a pending row of package 2 from no
        // submission or another one is removed here. Rows in the same phase stay.
        for (const TBookmark& b : fora) {
            res.GotoBookmark(b);
            res.Delete();
        }
        // Only entries changed above carry "N", because the step gave "S" to all own rows when
        // pending ones are included.
        for (const LinhaPropria& l : proprias) {
            if (l.editavel != QLatin1String("N"))
                continue;
            // The rectification row has the same number and process as the own row. In the index
            // the title "#0" sorts ahead of it, which puts the own row first among the matches.
            if (res.Locate(QStringLiteral("REMESSA_NUMERO;CADLIC_PROCLIC"), {Variant(l.numero), Variant(l.proclic)})) {
                res.Edit();
                res.FieldByName(QStringLiteral("MARCADO")).setAsString(l.marcado);
                res.FieldByName(QStringLiteral("EDITAVEL")).setAsString(l.editavel);
                res.Post();
                ++AProcessosAlteradosOutput;
            }
        }
    }

    // Without pending rows, but with resending allowed, each marked row counts as one to be sent
    // again and adds to the total.
    if (APkCtrlRemessa > 0 && !AOpcaoIncluirPendentes && APermitirReenviarProcesso)
        for (res.First(); !res.Eof(); res.Next())
            if (res.FieldByName(QStringLiteral("MARCADO")).AsString() == QLatin1String("S"))
                ++AProcessosAdicionadosOutput;

    // The shared query still holds the last step's rows, so it is released before the list goes to
    // the caller.
    cdsConsultaProcessos.Close();
    res.First();
    return resultado;
}
