/*
 * Lists, numbers, saves and deletes submissions (GAVRO_CTRL_REMESSA) together with their process
 * rows (GAVRO_CTRL_PROCESSO). OpenDataSetCtrl_Remessa loads one submission into cdsCtrl_Remessa;
 * GravarRemessa saves whatever is being edited or pending there, and builds the rows of
 * cdsCtrl_Processo from an entry list. Both saving and deletion write through AplicaRemessa inside
 * a transaction and turn its error count into an exception, so that one catch block rolls back and
 * shows the failure. ExcluirRemessa does not run ValidarExclusaoRemessa itself: a caller that
 * wants that check makes it beforehand.
 */
#include "registrations/TdmProcLic.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"
#include "registrations/GravacaoCadastro.h"

namespace TdmProcLic_Remessa_ {

const QString ChaveRemessa = QStringLiteral("PK_GAVRO_CTRL_REMESSA");
const QString ChaveProcesso = QStringLiteral("PK_GAVRO_CTRL_PROCESSO");
// The column exists in both tables: on a process row it points to the submission that holds it, on
// a submission to the later one that rectified it.
const QString LigacaoRemessa = QStringLiteral("FK_GAVRO_CTRL_REMESSA");

// A failure of a save or deletion; its text goes to the failure dialog.
class EFalhaRemessa : public Exception {
public:
    using Exception::Exception;
};

QString aspas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Text made only of blanks counts as not filled, so such a field is left unset in the process row.
bool preenchido(const TField& f) { return !f.AsString().trimmed().isEmpty(); }

// A date after the day the system takes for "no date" (30/12/1899).
bool temData(const TField& f)
{
    if (f.IsNull())
        return false;
    const QDate d = f.AsDate();
    // The comparison is strict: 30/12/1899 itself is refused, 31/12/1899 is the first day
    // accepted.
    return d.isValid() && d > QDate(1899, 12, 30);
}

// The package the readers recognise in the caption; else the one it carried.
Variant pacoteDaFase(const QString& fase, const Variant& atual)
{
    // Upper case makes the match ignore case, but accents are kept, so only the unaccented
    // spelling is recognised. The tests run in order and the first match wins: a caption with both
    // "Julgamento" and "Homologacao" gives 2, not 3.
    const QString f = fase.toUpper();
    if (f.contains(QLatin1String("PUBLICACAO")))
        return Variant(1);
    if (f.contains(QLatin1String("JULGAMENTO")))
        return Variant(2);
    if (f.contains(QLatin1String("HOMOLOGACAO")))
        return Variant(3);
    if (f.contains(QLatin1String("OUTRAS")))
        return Variant(0);
    return atual;
}

// The parameter of the client dataset when it declares one, and the query's.
void defineParametro(TClientDataSet& cds, TFDQuery& q, const QString& nome, qint64 valor)
{
    // Either side may lack the parameter; it is set wherever it is found, and a name neither
    // declares is passed over without an error.
    if (TParam* p = cds.Params().FindParam(nome))
        p->setAsLargeInt(valor);
    if (TParam* p = q.Params().FindParam(nome))
        p->setAsLargeInt(valor);
}

void copia(TDataSet& destino, const TDataSet& origem, const QString& campo)
{
    destino.FieldByName(campo).setValue(origem.FieldByName(campo).Value());
}

// Restores a dataset's reconcile handler when the apply is over.
struct HandlerReconciliacao {
    TClientDataSet& cds;
    TClientDataSet::TReconcileErrorEvent anterior;
    // Runs on a normal return and on an exception alike. The temporary handler holds a reference
    // to the caller's error text, so it must not stay on the dataset after that text is gone.
    ~HandlerReconciliacao() { cds.OnReconcileError = std::move(anterior); }
};

// Enables the entry dataset's controls again, also on a failure.
struct ControlesCongelados {
    TDataSet& ds;
    // Walking the entry list moves its cursor row by row; with the controls disabled the screen
    // does not follow each step. The destructor pairs this call with exactly one EnableControls.
    explicit ControlesCongelados(TDataSet& d) : ds(d) { ds.DisableControls(); }
    ~ControlesCongelados() { ds.EnableControls(); }
};

} // namespace TdmProcLic_Remessa_

// Builds the HTML for the failure dialog. The message is escaped here, so callers pass plain text:
// "a < b" arrives as "a &lt; b" and is shown as written instead of being read as markup.
QString TdmProcLic::TextoFalhaGravacao(const QString& texto)
{
    return QStringLiteral("<b style=\"color: black;\">FALHA NA GRAVAÇÃO!</b><br>"
                          "<p style=\"border: 1px solid rgb(255, 201, 201); background-color: rgb(255, 201, 201); "
                          "padding: 10px;\"><b>Mensagem de erro</b>: <i>\"")
           + texto.toHtmlEscaped() + QStringLiteral("\"</i></p>");
}

// Writes the pending changes of one dataset and returns the number of errors, which callers
// compare with 0. It neither opens nor ends a transaction; that is the caller's part.
int TdmProcLic::AplicaRemessa(TClientDataSet& cds, QString& erroBD)
{
    using namespace TdmProcLic_Remessa_;
    erroBD.clear();
    // Has to come before the assignment below, because it takes its copy of the handler that is
    // about to be replaced.
    HandlerReconciliacao restaura{cds, cds.OnReconcileError};
    cds.OnReconcileError = [&erroBD](TClientDataSet&, const Exception& erro, TUpdateKind tipo,
                                     TReconcileAction& acao) {
        // Several rows may fail in one apply; the first message is kept for the caller, while each
        // one still goes to Trata_Erro_BD.
        if (erroBD.isEmpty())
            erroBD = erro.Message();
        Trata_Erro_BD(erro.Message());
        // A refused deletion is cancelled, so the row does not stay marked as deleted. A refused
        // insert or update is not cancelled, which leaves the entered data there for another
        // attempt.
        acao = tipo == TUpdateKind::ukDelete ? TReconcileAction::raCancel : TReconcileAction::raCorrect;
    };
    // The -1 sets no limit on errors: the apply goes on past a refused row instead of stopping at
    // the first.
    return cds.ApplyUpdates(-1);
}

// Gets a new key for the table or throws; null, zero and negative results never reach a row.
// GravarRemessa relies on this, since it reads a key of 0 or less as "no key yet".
qint64 TdmProcLic::NovaChave(const QString& tabela)
{
    const Variant id = Gerar_PGE(tabela);
    if (id.isNull() || id.toInt64() <= 0)
        throw EDatabaseError(QStringLiteral("Não foi possível obter uma nova chave para %1.").arg(tabela));
    return id.toInt64();
}

void TdmProcLic::OpenDataSetCtrl_Remessa(qint64 APkCtrlRemessa)
{
    using namespace TdmProcLic_Remessa_;
    // Closing drops whatever was still unsaved in the datasets. The process dataset stays closed
    // afterwards; GravarRemessa opens it when it has an entry list to work through.
    cdsCtrl_Remessa.Close();
    sqlCtrl_Remessa.Close();
    // Process rows belong to the submission open now: a failed save of
    // another one must not be applied with this one.
    cdsCtrl_Processo.Close();
    sqlCtrl_Processo.Close();
    defineParametro(cdsCtrl_Remessa, sqlCtrl_Remessa, QStringLiteral("PRM_PK"), APkCtrlRemessa);
    // A key without a row leaves the dataset open but empty, which is what ExcluirRemessa tests
    // for.
    cdsCtrl_Remessa.Open();
}

// Returns a reference to the shared dataset, not a copy: the next call closes and refills it.
// After a failure it comes back closed, so callers must be ready for an inactive dataset.
TClientDataSet& TdmProcLic::GetCdsVisualizacaoRemessas(int AEmpresa, int ADb, const QString& AAmbiente,
                                                       int mesInicial, int mesFinal)
{
    cdsCtrl_Remessa_vis.Close();
    sqlCtrl_Remessa_vis.Close();
    // PERIODO is year and two-digit month, so a reference date of 5 March 2024 gives "2024-03".
    // RETIFICADORA is 1 when some other submission's link points to this one. PROCESSOS joins the
    // distinct process numbers and is cut at 2000 characters.
    QString sql = QStringLiteral(
        "SELECT ed.*,\n"
        "  EXTRACT(YEAR FROM ed.DT_REFERENCIA) || '-' || LPAD(EXTRACT(MONTH FROM ed.DT_REFERENCIA), 2, '0') AS PERIODO,\n"
        "  CASE WHEN EXISTS (SELECT 1 FROM GAVRO_CTRL_REMESSA r\n"
        "                     WHERE r.FK_GAVRO_CTRL_REMESSA = ed.PK_GAVRO_CTRL_REMESSA) THEN 1 ELSE 0 END AS RETIFICADORA,\n"
        "  (SELECT CAST(SUBSTRING(LIST(DISTINCT p.CADLIC_PROCLIC, ', ') FROM 1 FOR 2000) AS VARCHAR(2000))\n"
        "     FROM GAVRO_CTRL_PROCESSO p\n"
        "    WHERE p.FK_GAVRO_CTRL_REMESSA = ed.PK_GAVRO_CTRL_REMESSA) AS PROCESSOS\n"
        "FROM GAVRO_CTRL_REMESSA ed\n");
    // A company below 1 means all companies. That branch still writes a WHERE, so the conditions
    // added next can all begin with AND.
    sql += AEmpresa < 1 ? QStringLiteral("WHERE ed.EMPRESA IS NOT NULL\n") : QStringLiteral("WHERE ed.EMPRESA = :EMPRESA\n");
    sql += QStringLiteral("  AND ed.DB = :PRM_DB AND ed.AMBIENTE = :AMBIENTE\n");
    // The period: months of the exercise, each bound given apart.
    if (mesInicial > 0 || mesFinal > 0)
        sql += QStringLiteral("  AND EXTRACT(YEAR FROM ed.DT_REFERENCIA) = :ANO\n");
    // A bound of 0 or less is left open: 3 and 0 give March to December of the exercise year, 0
    // and 3 give January to March. With neither bound the year is not filtered at all.
    if (mesInicial > 0)
        sql += QStringLiteral("  AND EXTRACT(MONTH FROM ed.DT_REFERENCIA) >= :MES_INICIAL\n");
    if (mesFinal > 0)
        sql += QStringLiteral("  AND EXTRACT(MONTH FROM ed.DT_REFERENCIA) <= :MES_FINAL\n");
    sql += QStringLiteral("ORDER BY ed.EMPRESA, ed.NUMERO DESC");

    try {
        // The text is this query's; parameters left on the client would win.
        cdsCtrl_Remessa_vis.Params().Clear();
        sqlCtrl_Remessa_vis.setSQL(sql);
        // Each value is set under the same condition that put its placeholder in the text; the two
        // must be changed together.
        if (AEmpresa >= 1)
            sqlCtrl_Remessa_vis.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(AEmpresa);
        sqlCtrl_Remessa_vis.ParamByName(QStringLiteral("PRM_DB")).setAsInteger(ADb);
        sqlCtrl_Remessa_vis.ParamByName(QStringLiteral("AMBIENTE")).setAsString(AAmbiente);
        if (mesInicial > 0 || mesFinal > 0) {
            // Without client data, or with an exercise that is not a number, the year becomes 0
            // and the period filter looks for year 0.
            const int ano =
                DM && DM->CadCli ? int(Regional::TryStrToInt64(DM->CadCli->Exercicio()).value_or(0)) : 0;
            sqlCtrl_Remessa_vis.ParamByName(QStringLiteral("ANO")).setAsInteger(ano);
        }
        if (mesInicial > 0)
            sqlCtrl_Remessa_vis.ParamByName(QStringLiteral("MES_INICIAL")).setAsInteger(mesInicial);
        if (mesFinal > 0)
            sqlCtrl_Remessa_vis.ParamByName(QStringLiteral("MES_FINAL")).setAsInteger(mesFinal);
        cdsCtrl_Remessa_vis.Open();
    } catch (const Exception&) {
        // Setting the parameters is inside the try as well, so a failure there also ends in this
        // message and a closed dataset.
        cdsCtrl_Remessa_vis.Close();
        Mostra_Mensagem(QStringLiteral("Atualizar as definições de tabela - TABDEF!"), mtInformation, {mbOK});
        return cdsCtrl_Remessa_vis;
    }
    // Earlier definitions are cleared first, so that a repeated call can add INDICE again without
    // a duplicate name.
    cdsCtrl_Remessa_vis.IndexDefs().Clear();
    cdsCtrl_Remessa_vis.AddIndex(QStringLiteral("INDICE"), QStringLiteral("DB;EMPRESA;NUMERO"),
                                 TIndexOption::ixDescending | TIndexOption::ixCaseInsensitive);
    // From here the rows follow this descending index rather than the query's ORDER BY, so higher
    // company numbers come first too.
    cdsCtrl_Remessa_vis.setIndexName(QStringLiteral("INDICE"));
    return cdsCtrl_Remessa_vis;
}

// One more than the highest number in use for the company, DB and environment, so gaps are not
// filled: 1, 2 and 7 give 8. With no submission yet, MAX is null and the result is 1. Nothing is
// reserved; GravarRemessa checks the number again when saving.
int TdmProcLic::ProximoNumeroRemessa(int AEmpresa, int ADb, const QString& AAmbiente)
{
    const Variant maior = Conexao()->ExecSQLScalar(
        QStringLiteral("SELECT MAX(NUMERO) FROM GAVRO_CTRL_REMESSA "
                       "WHERE EMPRESA = :EMPRESA AND DB = :PRM_DB AND AMBIENTE = :AMBIENTE"),
        {Variant(AEmpresa), Variant(ADb), Variant(AAmbiente)});
    return maior.isNull() ? 1 : int(maior.toInt64()) + 1;
}

// True when no other submission of the same company, DB and environment has the number. The
// submission's own key is left out of the count, so saving it again under its own number is not
// taken for a duplicate.
bool TdmProcLic::NumeroRemessaLivre(int AEmpresa, int ADb, const QString& AAmbiente, int ANumero, qint64 APkPropria)
{
    // The values carry no names, so their order must follow the placeholders in the text.
    const Variant usados = Conexao()->ExecSQLScalar(
        QStringLiteral("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA "
                       "WHERE EMPRESA = :EMPRESA AND DB = :PRM_DB AND AMBIENTE = :AMBIENTE AND NUMERO = :NUMERO "
                       "AND PK_GAVRO_CTRL_REMESSA <> :PK"),
        {Variant(AEmpresa), Variant(ADb), Variant(AAmbiente), Variant(ANumero), Variant(APkPropria)});
    return usados.toInt64() == 0;
}

// Only reads. It returns true when nothing stands against the deletion; otherwise AMsgErroFmt
// holds HTML ready to show.
bool TdmProcLic::ValidarExclusaoRemessa(QString& AMsgErroFmt, int AEmpresa, int ADb, int ANumeroRemessa,
                                        const QString& AAmbiente, int ARemessaRetificadora)
{
    AMsgErroFmt.clear();
    QLocaliza.Close();
    // Looks for process rows that name this submission in REMESSA_RETIFICADA, the column
    // GravarRemessa fills. Rows held by the submission itself do not count, and FIRST 1 with the
    // ordering reports only the lowest-numbered rectifying one.
    QLocaliza.setSQL(QStringLiteral(
        "SELECT FIRST 1 r.NUMERO, r.DT_REFERENCIA, r.DT_ENVIO, p.CADLIC_PROCLIC, p.ARQUIVO, p.FASE_PACOTE\n"
        "FROM GAVRO_CTRL_PROCESSO p\n"
        "JOIN GAVRO_CTRL_REMESSA r ON r.PK_GAVRO_CTRL_REMESSA = p.FK_GAVRO_CTRL_REMESSA\n"
        "WHERE r.EMPRESA = :EMPRESA AND r.DB = :PRM_DB AND r.AMBIENTE = :AMBIENTE\n"
        "  AND p.REMESSA_RETIFICADA = :NUMERO AND r.NUMERO <> :NUMERO\n"
        "ORDER BY r.NUMERO, p.PK_GAVRO_CTRL_PROCESSO"));
    QLocaliza.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(AEmpresa);
    QLocaliza.ParamByName(QStringLiteral("PRM_DB")).setAsInteger(ADb);
    QLocaliza.ParamByName(QStringLiteral("AMBIENTE")).setAsString(AAmbiente);
    QLocaliza.ParamByName(QStringLiteral("NUMERO")).setAsInteger(ANumeroRemessa);
    QLocaliza.Open();
    if (!QLocaliza.IsEmpty()) {
        const QDate ref = QLocaliza.FieldByName(QStringLiteral("DT_REFERENCIA")).AsDate();
        const TField& envio = QLocaliza.FieldByName(QStringLiteral("DT_ENVIO"));
        const QString periodo = ref.isValid() ? ref.toString(QStringLiteral("yyyy-MM")) : QString();
        const QString dtEnvio = envio.IsNull() ? QString() : Regional::DateTimeToStr(envio.AsDateTime());
        // All texts are handed to a single arg call, which replaces the markers in one pass; a
        // "%2" inside a file name is therefore not taken for a marker. The database texts are
        // escaped because the message is HTML.
        AMsgErroFmt =
            QStringLiteral("<p>Remessa <b>Nº %1</b> teve fase retificada em outra remessa!</p><ul><li>Nº Remessa: "
                           "%2</li><li>Período: %3</li><li>Dt.Envio: %4</li><li>Proc. Licitatório: %5</li><li>"
                           "Arquivo: %6</li><li>Fase/Pacote: %7</li></ul><hr>Excluir remessa(s) retificadora(s) de "
                           "fase antes de excluir esta remessa.")
                .arg(QString::number(ANumeroRemessa),
                     QLocaliza.FieldByName(QStringLiteral("NUMERO")).AsString().toHtmlEscaped(),
                     periodo.toHtmlEscaped(), dtEnvio.toHtmlEscaped(),
                     QLocaliza.FieldByName(QStringLiteral("CADLIC_PROCLIC")).AsString().toHtmlEscaped(),
                     QLocaliza.FieldByName(QStringLiteral("ARQUIVO")).AsString().toHtmlEscaped(),
                     QLocaliza.FieldByName(QStringLiteral("FASE_PACOTE")).AsString().toHtmlEscaped());
    }
    QLocaliza.Close();
    // A rectifying submission given by the caller blocks the deletion by itself, and its message
    // replaces the one built above.
    if (ARemessaRetificadora > 0)
        AMsgErroFmt = QStringLiteral("<p>Remessa <b>Nº %1</b> teve processo(s) retificado(s)/reenviado(s) em outra "
                                     "remessa!</p><ul><li>Nº Remessa Retificadora: %2</li></ul><hr>Excluir remessa "
                                     "retificadora antes de excluir esta remessa.")
                          .arg(ANumeroRemessa)
                          .arg(ARemessaRetificadora);
    return AMsgErroFmt.isEmpty();
}

// Returns true only after the commit. False means the user declined or the deletion failed; in the
// second case the failure dialog has already been shown.
bool TdmProcLic::ExcluirRemessa(qint64 APkRemessa)
{
    using namespace TdmProcLic_Remessa_;
    if (Pergunta(QStringLiteral("Excluir a remessa selecionada?"), mtConfirmation, mbYesNo, mbNo) != mrYes)
        return false;
    TFDConnection& c = *Conexao();
    try {
        // Loads the submission by key, which also discards unsaved changes to whichever one was
        // open before.
        OpenDataSetCtrl_Remessa(APkRemessa);
        if (cdsCtrl_Remessa.IsEmpty())
            throw EFalhaRemessa(QStringLiteral("Remessa não encontrada pra exclusão"));
        // A transaction that is already open is joined rather than nested; the commit or rollback
        // below then ends it too.
        if (!c.InTransaction())
            c.StartTransaction();
        // The submissions this one rectified lose their link to it.
        sqlAtualiza.ExecSQL(QStringLiteral("UPDATE GAVRO_CTRL_REMESSA SET REMESSA_REF = NULL, "
                                           "FK_GAVRO_CTRL_REMESSA = NULL WHERE FK_GAVRO_CTRL_REMESSA = :PK"),
                            {Variant(APkRemessa)});
        // This marks the row as deleted in the client dataset only; the database sees it in
        // AplicaRemessa. By then the links to this key have already been cleared.
        cdsCtrl_Remessa.Delete();
        QString erroBD;
        // Refused rows come back as a count, not an exception. Throwing here leads to the
        // rollback, which also brings back the links cleared above.
        if (AplicaRemessa(cdsCtrl_Remessa, erroBD) > 0)
            throw EFalhaRemessa(QStringLiteral("Falha na exclusão da Remessa, erro: ") + aspas(erroBD));
        c.Commit();
        return true;
    } catch (const Exception& e) {
        if (c.InTransaction())
            c.Rollback();
        Mostra_Mensagem(TextoFalhaGravacao(e.Message()), mtError, {mbOK});
        return false;
    } catch (...) {
        // Anything not derived from Exception gets no dialog: the transaction is undone and the
        // error goes on to the caller.
        if (c.InTransaction())
            c.Rollback();
        throw;
    }
}

// Saves the open submission and, when an entry list is given, its process rows.
// APkRemessaModificada above 0 names an earlier submission that this one rectifies or resends. It
// also returns true when there is nothing to save; false means declined or failed.
bool TdmProcLic::GravarRemessa(TDataSet* ADigitacaoProcessoDataSet, qint64 APkRemessaModificada,
                               const QString& ATipoReenvio)
{
    using namespace TdmProcLic_Remessa_;
    TClientDataSet& rem = cdsCtrl_Remessa;
    TClientDataSet& proc = cdsCtrl_Processo;
    // A save the database refused leaves the submission posted with its
    // changes pending: saving again writes them instead of reporting success.
    const bool pendente = rem.Active() && (rem.ChangeCount() > 0 || (proc.Active() && proc.ChangeCount() > 0));
    if (!EmEdicao(rem) && !pendente)
        return true;

    // Still true on a second attempt while the insert is pending, so a submission the database has
    // not accepted yet goes on being treated as new.
    const bool nova = rem.UpdateStatus() == TUpdateStatus::usInserted;
    if (Pergunta(QStringLiteral("Deseja salvar as ") + (nova ? QStringLiteral("informações") : QStringLiteral("alterações"))
                     + QStringLiteral(" da Remessa ?"),
                 mtConfirmation, mbYesNo, mbYes)
        != mrYes)
        return false;

    TFDConnection& c = *Conexao();
    try {
        const int empresa = rem.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
        const int db = rem.FieldByName(QStringLiteral("DB")).AsInteger();
        const QString ambiente = rem.FieldByName(QStringLiteral("AMBIENTE")).AsString();
        const int numero = rem.FieldByName(QStringLiteral("NUMERO")).AsInteger();
        if (!NumeroRemessaLivre(empresa, db, ambiente, numero, rem.FieldByName(ChaveRemessa).AsLargeInt()))
            throw EFalhaRemessa(
                QStringLiteral("O número de remessa %1 já existe para esta entidade neste ambiente.").arg(numero));
        // The number the database holds for it (none for a new submission).
        const Variant numeroGravado = nova ? Variant() : rem.FieldByName(QStringLiteral("NUMERO")).OldValue();

        // The key is needed before the loop below, because each process row stores it as its link.
        if (rem.FieldByName(ChaveRemessa).AsLargeInt() <= 0) {
            const qint64 chave = NovaChave(QStringLiteral("GAVRO_CTRL_REMESSA"));
            // A submission left pending by a refused save is already posted and must be put back
            // into edit before its key can be set.
            if (!EmEdicao(rem))
                rem.Edit();
            rem.FieldByName(ChaveRemessa).setAsLargeInt(chave);
        }
        const qint64 chave = rem.FieldByName(ChaveRemessa).AsLargeInt();

        TDataSet* entrada = ADigitacaoProcessoDataSet;
        // Without an entry list, process rows a refused save left pending
        // stay to be written now; with one they are built again from it.
        const bool mantemProcessos = !entrada && proc.Active() && proc.ChangeCount() > 0;
        if (!mantemProcessos) {
            proc.Close();
            sqlCtrl_Processo.Close();
        }
        // With a closed or empty entry list the process dataset stays closed, and the stored rows
        // are not touched.
        if (entrada && entrada->Active() && !entrada->IsEmpty()) {
            defineParametro(proc, sqlCtrl_Processo, QStringLiteral("PRM_FK_REMESSA"), chave);
            proc.Open();
            ControlesCongelados congelados(*entrada);
            for (entrada->First(); !entrada->Eof(); entrada->Next()) {
                const Variant numeroLinha = entrada->FieldByName(QStringLiteral("REMESSA_NUMERO")).Value();
                // Compares with the stored number, not the edited one: when submission 5 is
                // renumbered to 6, its entry rows still say 5 and are still recognised. For a new
                // submission this is false for every row.
                const bool destaRemessa =
                    !numeroGravado.isNull() && !numeroLinha.isNull() && numeroLinha.toInt64() == numeroGravado.toInt64();
                const QString proclic = entrada->FieldByName(QStringLiteral("CADLIC_PROCLIC")).AsString();
                // An unmarked row means removal if it belongs to this submission; rows of other
                // submissions are simply skipped.
                if (entrada->FieldByName(QStringLiteral("MARCADO")).AsString() != QLatin1String("S")) {
                    if (destaRemessa) {
                        // The first row already stored for the process, not one appended now.
                        for (proc.First(); !proc.Eof(); proc.Next())
                            if (proc.UpdateStatus() != TUpdateStatus::usInserted
                                && proc.FieldByName(QStringLiteral("CADLIC_PROCLIC")).AsString() == proclic) {
                                proc.Delete();
                                // One stored row goes per unmarked entry row. Leaving the loop at
                                // once also avoids moving on from a cursor that the deletion has
                                // already shifted.
                                break;
                            }
                    }
                    continue;
                }
                // Marked, already part of this submission and flagged EDITAVEL "S": the stored row
                // stays as it is, and appending would add the process a second time.
                if (destaRemessa && entrada->FieldByName(QStringLiteral("EDITAVEL")).AsString() == QLatin1String("S"))
                    continue;

                proc.Append();
                proc.FieldByName(ChaveProcesso).setAsLargeInt(NovaChave(QStringLiteral("GAVRO_CTRL_PROCESSO")));
                proc.FieldByName(LigacaoRemessa).setAsLargeInt(chave);
                for (const char* campo : {"REABERTURA_FASE", "ARQUIVO", "CADLIC_NUMLIC", "CADLIC_PROCLIC", "CADLIC_ANO",
                                          "FASE_PACOTE", "PACOTE", "DATA_PACOTE"})
                    copia(proc, *entrada, QString::fromLatin1(campo));
                // The package copied from the entry is replaced by the one its caption implies:
                // "Publicacao" gives 1 whatever was copied, while an unrecognised caption keeps
                // the copied value.
                TField& pacote = proc.FieldByName(QStringLiteral("PACOTE"));
                pacote.setValue(pacoteDaFase(proc.FieldByName(QStringLiteral("FASE_PACOTE")).AsString(), pacote.Value()));
                for (const char* campo : {"PUBLICLIC_CODPUBL", "PUBLICLIC_NROPUBL"})
                    if (preenchido(entrada->FieldByName(QString::fromLatin1(campo))))
                        copia(proc, *entrada, QString::fromLatin1(campo));
                // Optional fields are copied only when they hold something, so the new row keeps
                // them unset rather than storing blanks or the "no date" day.
                if (temData(entrada->FieldByName(QStringLiteral("PUBLICLIC_DTPUB"))))
                    copia(proc, *entrada, QStringLiteral("PUBLICLIC_DTPUB"));

                const QString arquivo = entrada->FieldByName(QStringLiteral("ARQUIVO")).AsString();
                // The phase sequence is kept only for the file "EDITAL" and only when it starts
                // with 1 or 2: "2.1" is stored, "3" is not. Just the first character counts, so
                // "10" passes as well.
                const QString sequencia = entrada->FieldByName(QStringLiteral("CADLIC_SEQUENCIAFASES_TCE")).AsString();
                if (arquivo == QLatin1String("EDITAL")
                    && (sequencia.startsWith(QLatin1Char('1')) || sequencia.startsWith(QLatin1Char('2'))))
                    proc.FieldByName(QStringLiteral("CADLIC_SEQUENCIAFASES_TCE")).setAsString(sequencia);

                // A rectification is recorded only with a filled registration type, the flag "S",
                // a real date and a submission number above 0. For example, a row that carries
                // number 4, saved in submission 7, gets REMESSA_RETIFICADA 4;
                // ValidarExclusaoRemessa then refuses to let 4 go before 7.
                if (preenchido(entrada->FieldByName(QStringLiteral("CADLIC_TIPOCADASTRO_TCE")))) {
                    copia(proc, *entrada, QStringLiteral("CADLIC_TIPOCADASTRO_TCE"));
                    if (entrada->FieldByName(QStringLiteral("CADLIC_HOUVE_RETIF")).AsString().trimmed()
                            == QLatin1String("S")
                        && temData(entrada->FieldByName(QStringLiteral("CADLIC_DTRETIF"))) && !numeroLinha.isNull()
                        && numeroLinha.toInt64() > 0)
                        proc.FieldByName(QStringLiteral("REMESSA_RETIFICADA")).setValue(numeroLinha);
                }
                for (const char* campo : {"CADLIC_HOUVE_RETIF", "CADLIC_COMP"})
                    if (preenchido(entrada->FieldByName(QString::fromLatin1(campo))))
                        copia(proc, *entrada, QString::fromLatin1(campo));
                for (const char* campo : {"CADLIC_DTRETIF", "CADLIC_DTJULGAMENTO_TCE", "PROLICS_DTCREDE", "CADLIC_DTHOM"})
                    if (temData(entrada->FieldByName(QString::fromLatin1(campo))))
                        copia(proc, *entrada, QString::fromLatin1(campo));
                const TField& alteracoes = entrada->FieldByName(QStringLiteral("ALTERACOES"));
                if (preenchido(alteracoes))
                    proc.FieldByName(QStringLiteral("OBS_NOTAS")).setAsString(alteracoes.AsString());
                // The resend type is written only when an earlier submission is being modified and
                // the type is not blank.
                if (APkRemessaModificada > 0 && !ATipoReenvio.trimmed().isEmpty())
                    proc.FieldByName(QStringLiteral("REENVIOU")).setAsString(ATipoReenvio);
                // Posting stores the row in the client dataset; nothing reaches the database until
                // the apply below.
                proc.Post();
            }
        }

        // Open edits must be posted first, so that they are among the pending changes that get
        // applied.
        if (EmEdicao(rem))
            rem.Post();
        if (proc.Active() && EmEdicao(proc))
            proc.Post();
        if (!c.InTransaction())
            c.StartTransaction();
        QString erroBD;
        // The submission goes before its processes, since their rows refer to its key.
        if (AplicaRemessa(rem, erroBD) > 0)
            throw EFalhaRemessa(QStringLiteral("Falha na gravação da Remessa, erro: ") + aspas(erroBD));
        // The same error text can be used again because AplicaRemessa clears it on entry. Deleted
        // process rows count as changes too, so a save that only removes processes is also
        // written.
        if (proc.Active() && proc.ChangeCount() > 0 && AplicaRemessa(proc, erroBD) > 0)
            throw EFalhaRemessa(QStringLiteral("Falha na gravação do(s) processo(s) da Remessa, erro: ") + aspas(erroBD));
        // Links the earlier submission to this one by number and key. Being in the same
        // transaction, the link is stored only if the submission and its processes are.
        if (APkRemessaModificada > 0)
            sqlAtualiza.ExecSQL(QStringLiteral("UPDATE GAVRO_CTRL_REMESSA SET REMESSA_REF = :NUMERO, "
                                               "FK_GAVRO_CTRL_REMESSA = :FK WHERE PK_GAVRO_CTRL_REMESSA = :PK"),
                                {Variant(numero), Variant(chave), Variant(APkRemessaModificada)});
        c.Commit();
        return true;
    } catch (const Exception& e) {
        // The failure may come before the transaction was started, for instance from the number
        // check, so there may be nothing to roll back.
        if (c.InTransaction())
            c.Rollback();
        Mostra_Mensagem(TextoFalhaGravacao(e.Message()), mtError, {mbOK});
        return false;
    } catch (...) {
        if (c.InTransaction())
            c.Rollback();
        throw;
    }
}
