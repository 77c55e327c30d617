/*
 * Moves the legacy sequences of GAVRO_CONTROLE_EDITAL into submissions and their processes. One
 * query finds the sequences that the environment does not hold yet; each becomes a header row in
 * cdsCtrl_Remessa, and the shared migration step supplies its process rows for cdsCtrl_Processo.
 * All rows are first gathered in memory, then headers and processes are applied in that order
 * within one transaction. A failure rolls back and drops what was gathered. The datasets and
 * queries belong to the data module, so a run closes and reuses whatever they held before.
 */
#include "registrations/TdmProcLic.h"

#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "registrations/GravacaoCadastro.h"

#include <set>
#include <tuple>

namespace TdmProcLic_Migracao_ {

// A failure of the migration; its text goes to the failure dialog.
class EFalhaMigracao : public Exception {
public:
    using Exception::Exception;
};

// One row per legacy sequence of an entity and database number: the rows of
// a sequence may carry different receipts (and months), and a number names
// one submission only, so the receipts are joined in the note, cut to the
// column, and the earliest month dates it.
QString sqlMigrar(bool naoAgruparPorMes)
{
    // The earliest month becomes the first day of that month in the current year: month 3 adds two
    // months to 1 January and gives 1 March. A month outside 1 to 12, or none, gives null. The
    // ungrouped variant still selects a typed null, so the column exists for the reader in both
    // cases.
    const QString referencia =
        naoAgruparPorMes
            ? QStringLiteral("CAST(NULL AS DATE)")
            : QStringLiteral("CASE WHEN MIN(ce.MES) BETWEEN 1 AND 12 THEN DATEADD(MONTH, MIN(ce.MES) - 1, "
                             "CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-01-01' AS DATE)) END");
    // NOT EXISTS makes a second run skip the numbers already present. It compares the environment
    // too, so one sequence can be migrated once for each environment. The outer COALESCE is needed
    // because LIST gives null without receipts, and a null operand would turn the whole note into
    // null.
    return QStringLiteral(
               "SELECT ce.DB, ce.EMPRESA, ce.NROSEQ_REMESSA AS NUMERO,\n"
               "  e.CGC AS DECLARANTE_CNPJ, e.NOME AS DECLARANTE_RAZAO,\n"
               "  %1 AS DT_REFERENCIA,\n"
               "  CAST('Em Migração' AS VARCHAR(20)) AS SITUACAO,\n"
               "  CURRENT_DATE AS PRAZO_ENVIO,\n"
               "  CAST(SUBSTRING(('Remessa nº ' || ce.NROSEQ_REMESSA || ' migrada do Controle Edital '\n"
               "     || COALESCE(' - ' || LIST(DISTINCT NULLIF(TRIM(ce.RECIBO_TCE), ''), ' - '), ''))\n"
               "     FROM 1 FOR 100) AS VARCHAR(100)) AS OBSERVACOES\n"
               "FROM GAVRO_CONTROLE_EDITAL ce\n"
               "JOIN TABEMPRESA e ON e.DB = ce.DB AND e.EMPRESA = ce.EMPRESA\n"
               "WHERE ce.NROSEQ_REMESSA IS NOT NULL\n"
               "  AND NOT EXISTS (SELECT 1 FROM GAVRO_CTRL_REMESSA r\n"
               "                   WHERE r.DB = ce.DB AND r.EMPRESA = ce.EMPRESA\n"
               "                     AND r.NUMERO = ce.NROSEQ_REMESSA AND r.AMBIENTE = :AMBIENTE)\n"
               "GROUP BY ce.DB, ce.EMPRESA, ce.NROSEQ_REMESSA, e.CGC, e.NOME\n"
               "ORDER BY ce.DB, ce.EMPRESA, ce.NROSEQ_REMESSA")
        .arg(referencia);
}

QString aspas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Blank text counts as unfilled, so callers leave the target column unset instead of storing
// spaces.
bool preenchido(const TField& f) { return !f.IsNull() && !f.AsString().trimmed().isEmpty(); }

// A date after the day the system takes for "no date" (30/12/1899).
bool temData(const TField& f)
{
    if (f.IsNull())
        return false;
    const QDate d = f.AsDate();
    return d.isValid() && d > QDate(1899, 12, 30);
}

// Relies on both sets having a column of the same name, which the aliases of the queries in use
// provide.
void copia(TDataSet& destino, const TDataSet& origem, const QString& campo)
{
    destino.FieldByName(campo).setValue(origem.FieldByName(campo).Value());
}

// The parameter may be declared on the client set, on its query or on both, so each is tried and a
// missing one is passed over.
void defineParametro(TClientDataSet& cds, TFDQuery& q, const QString& nome, qint64 valor)
{
    if (TParam* p = cds.Params().FindParam(nome))
        p->setAsLargeInt(valor);
    if (TParam* p = q.Params().FindParam(nome))
        p->setAsLargeInt(valor);
}

} // namespace TdmProcLic_Migracao_

// The result is the data module's own QLocaliza, left open on its first row. The caller closes it,
// and must not run anything else through QLocaliza while still reading it.
TFDQuery& TdmProcLic::GetDataSetRemessasMigrarControleEdital(const QString& AAmbiente, bool ANaoAgruparPorMesReferencia)
{
    QLocaliza.Close();
    QLocaliza.setSQL(TdmProcLic_Migracao_::sqlMigrar(ANaoAgruparPorMesReferencia));
    QLocaliza.ParamByName(QStringLiteral("AMBIENTE")).setAsString(AAmbiente);
    QLocaliza.Open();
    return QLocaliza;
}

// True means the commit went through. False covers both nothing to migrate and a failure already
// shown to the user. The counter grows while rows are being prepared, before the commit, so it is
// meaningful only together with true.
bool TdmProcLic::MigrarRemessasControleEdital(int& ARemessasMigradasOutput, const QString& AAmbiente,
                                              bool ANaoAgruparPorMesReferencia)
{
    using namespace TdmProcLic_Migracao_;
    ARemessasMigradasOutput = 0;
    TFDQuery& origem = GetDataSetRemessasMigrarControleEdital(AAmbiente, ANaoAgruparPorMesReferencia);
    if (origem.IsEmpty()) {
        origem.Close();
        return false;
    }

    TClientDataSet& rem = cdsCtrl_Remessa;
    TClientDataSet& proc = cdsCtrl_Processo;
    TFDConnection& c = *Conexao();
    // What was prepared and not stored must not go with a later save.
    const auto descarta = [&] {
        // An exception between Append and Post leaves a half-filled row in edit state, so that row
        // is cancelled before the set is closed.
        if (EmEdicao(rem))
            rem.Cancel();
        if (EmEdicao(proc))
            proc.Cancel();
        rem.Close();
        proc.Close();
    };
    try {
        // Both sets are opened under the key -1 and are only appended to afterwards, so the loop
        // below builds on them without touching a stored submission.
        OpenDataSetCtrl_Remessa(-1);
        defineParametro(proc, sqlCtrl_Processo, QStringLiteral("PRM_FK_REMESSA"), -1);
        proc.Open();

        for (origem.First(); !origem.Eof(); origem.Next()) {
            // The key is drawn before anything is stored because the process rows appended below
            // need it as their foreign key.
            const qint64 chave = NovaChave(QStringLiteral("GAVRO_CTRL_REMESSA"));
            const int db = origem.FieldByName(QStringLiteral("DB")).AsInteger();
            const int empresa = origem.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
            const int numero = origem.FieldByName(QStringLiteral("NUMERO")).AsInteger();
            rem.Append();
            rem.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).setAsLargeInt(chave);
            rem.FieldByName(QStringLiteral("DB")).setAsInteger(db);
            rem.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
            rem.FieldByName(QStringLiteral("AMBIENTE")).setAsString(AAmbiente);
            rem.FieldByName(QStringLiteral("NUMERO")).setAsInteger(numero);
            rem.FieldByName(QStringLiteral("PACOTE")).setAsString(QStringLiteral("MISC"));
            copia(rem, origem, QStringLiteral("DECLARANTE_RAZAO"));
            copia(rem, origem, QStringLiteral("DECLARANTE_CNPJ"));
            rem.FieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("Digitada"));
            if (temData(origem.FieldByName(QStringLiteral("DT_REFERENCIA"))))
                copia(rem, origem, QStringLiteral("DT_REFERENCIA"));
            copia(rem, origem, QStringLiteral("PRAZO_ENVIO"));
            copia(rem, origem, QStringLiteral("OBSERVACOES"));
            rem.Post();

            // The same query object is prepared and opened again for every sequence; its statement
            // is the MigracaoControleEdital step.
            PrepararConsultaMigracaoRemessaControleEdital(cdsConsultaProcessos, numero, empresa, db, AAmbiente);
            cdsConsultaProcessos.Open();
            // Several accreditation dates of a session give the same package
            // more than once: the first row stands for it.
            std::set<std::tuple<qint64, QString, qint64>> pacotes;
            TFDQuery& q = cdsConsultaProcessos;
            for (q.First(); !q.Eof(); q.Next()) {
                // Two rows with (120, EDITAL, 2) count as one package even if PROLICS_DTCREDE
                // differs. The step sorts by that date last, so the lower date comes first and is
                // the one kept.
                const auto pacote = std::make_tuple(q.FieldByName(QStringLiteral("CADLIC_NUMLIC")).AsLargeInt(),
                                                    q.FieldByName(QStringLiteral("ARQUIVO")).AsString(),
                                                    q.FieldByName(QStringLiteral("PACOTE")).AsLargeInt());
                if (!pacotes.insert(pacote).second)
                    continue;
                proc.Append();
                proc.FieldByName(QStringLiteral("PK_GAVRO_CTRL_PROCESSO"))
                    .setAsLargeInt(NovaChave(QStringLiteral("GAVRO_CTRL_PROCESSO")));
                proc.FieldByName(QStringLiteral("DB")).setAsInteger(db);
                proc.FieldByName(QStringLiteral("FK_GAVRO_CTRL_REMESSA")).setAsLargeInt(chave);
                for (const char* campo : {"CADLIC_NUMLIC", "CADLIC_PROCLIC", "CADLIC_ANO"})
                    copia(proc, q, QString::fromLatin1(campo));
                for (const char* campo : {"PUBLICLIC_CODPUBL", "PUBLICLIC_NROPUBL"})
                    if (preenchido(q.FieldByName(QString::fromLatin1(campo))))
                        copia(proc, q, QString::fromLatin1(campo));
                if (temData(q.FieldByName(QStringLiteral("PUBLICLIC_DTPUB"))))
                    copia(proc, q, QStringLiteral("PUBLICLIC_DTPUB"));
                // A blank phase order is replaced by the default text, since later steps choose
                // dates by its first character.
                const TField& sequencia = q.FieldByName(QStringLiteral("CADLIC_SEQUENCIAFASES_TCE"));
                proc.FieldByName(QStringLiteral("CADLIC_SEQUENCIAFASES_TCE"))
                    .setAsString(preenchido(sequencia) ? sequencia.AsString() : SequenciaFasesPadrao());
                for (const char* campo :
                     {"CADLIC_DTJULGAMENTO_TCE", "PROLICS_DTCREDE", "CADLIC_DTHOM", "CADLIC_DTRETIF"})
                    if (temData(q.FieldByName(QString::fromLatin1(campo))))
                        copia(proc, q, QString::fromLatin1(campo));
                for (const char* campo : {"CADLIC_COMP", "CADLIC_HOUVE_RETIF", "CADLIC_TIPOCADASTRO_TCE"})
                    if (preenchido(q.FieldByName(QString::fromLatin1(campo))))
                        copia(proc, q, QString::fromLatin1(campo));
                for (const char* campo : {"ARQUIVO", "FASE_PACOTE", "PACOTE", "DATA_PACOTE"})
                    copia(proc, q, QString::fromLatin1(campo));
                if (preenchido(q.FieldByName(QStringLiteral("REABERTURA_FASE"))))
                    copia(proc, q, QStringLiteral("REABERTURA_FASE"));
                proc.Post();
            }
            q.Close();
            ++ARemessasMigradasOutput;
        }
        origem.Close();
        cdsConsultaProcessos.Close();

        // A transaction that is already open is joined, not nested: the commit or rollback below
        // then settles its earlier work as well.
        if (!c.InTransaction())
            c.StartTransaction();
        // The database's own reason is what tells the user why a row failed.
        QString erroBD;
        // Headers go first because each process row refers to its header's key. A result above
        // zero counts as failure, and erroBD carries the reason into the message.
        if (AplicaRemessa(rem, erroBD) > 0)
            throw EFalhaMigracao(QStringLiteral("Falha na migração da Remessa, erro: ") + aspas(erroBD));
        // A sequence may yield no process at all; its header is then stored alone and this apply
        // is skipped.
        if (proc.ChangeCount() > 0 && AplicaRemessa(proc, erroBD) > 0)
            throw EFalhaMigracao(QStringLiteral("Falha na gravação do(s) processo(s) da Remessa, erro: ")
                                 + aspas(erroBD));
        c.Commit();
        return true;
    } catch (const Exception& e) {
        // The rollback and the closing come before the dialog, so no transaction stays open while
        // the user reads it.
        if (c.InTransaction())
            c.Rollback();
        origem.Close();
        cdsConsultaProcessos.Close();
        descarta();
        Mostra_Mensagem(TextoFalhaGravacao(e.Message()), mtError, {mbOK});
        return false;
    } catch (...) {
        // Anything that is not an Exception gets the same rollback and discard, but goes on to the
        // caller without a dialog.
        if (c.InTransaction())
            c.Rollback();
        descarta();
        throw;
    }
}
