/*
 * Loads, filters, checks and saves two editable sets, the TCE_RESTOS rows and the inscription
 * list, beside last year's rows and the bank balances, which are not written back. Changes gather
 * in the client datasets until salvarGeral checks the table, applies it in a transaction and then
 * stores the list as a document. The exercise in ano drives the dates, the previous-year
 * connection and the balance key, so it must be set before anything is opened. Events wired in
 * criaDatasets track list changes and prepare the balance query.
 */
#include "lrf/TdmRestos.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "lrf/DocumentoIDERP.h"
#include "lrf/DocumentoLRF.h"
#include "platform/base/Exception.h"

namespace TdmRestos_ {

const QString kSaldoInicial = QStringLiteral("Saldo das contas Bancárias na Fonte:");

// The entity code of an edit; none when it is no number.
std::optional<int> codigo(const QString& texto)
{
    bool ok = false;
    // The whole text must be a number: " 12 " gives 12, while "12a" and a blank give none.
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Shows only the rows whose `campo` is the entity; none shows them all.
void restringe(TClientDataSet& cds, const char* campo, std::optional<int> entidade)
{
    // The old filter goes first, so a call without an entity leaves no trace of the one before.
    cds.setFiltered(false);
    cds.OnFilterRecord = nullptr;
    if (!entidade)
        return;
    const QString nome = QString::fromLatin1(campo);
    const int e = *entidade;
    // Name and code are captured by value because the filter runs long after this call has
    // returned.
    cds.OnFilterRecord = [nome, e](TDataSet& d, bool& aceita) {
        const TField& f = d.FieldByName(nome);
        // The null test comes first so that a row without an entity does not match by way of a
        // default number.
        aceita = !f.IsNull() && f.AsInteger() == e;
    };
    cds.setFiltered(true);
}

void fechaAguarde()
{
    if (DM)
        DM->ShowCarregando(false, QString());
}

} // namespace TdmRestos_

// The providers take the addresses of the queries, which the class declares before them and which
// therefore exist by now.
TdmRestos::TdmRestos()
    : dspRestos(&sqlRestos), dspRestosAnt(&sqlRestosAnt), dspInscricaoRP(&sqlInscricaoRP),
      dspSaldoBancario(&sqlSaldoBancario)
{
    criaDatasets();
}

TdmRestos::~TdmRestos() = default;

void TdmRestos::criaDatasets()
{
    sqlRestos.setSQL(QStringLiteral("SELECT * FROM TCE_RESTOS"));
    registra(sqlRestos, QStringLiteral("sqlRestos"));
    cdsRestos.setProvider(&dspRestos);
    registra(cdsRestos, QStringLiteral("cdsRestos"));
    cdsRestos.OnNewRecord = [this](TDataSet& d) {
        d.FieldByName(QStringLiteral("ID")).setAsInteger(0);
        // While a LoteDB lives, new rows take the number it read once. A value already in the
        // field is left alone.
        if (m_dbLote && !cdsRestos.DbFieldName().isEmpty())
            if (TField* f = d.FindField(cdsRestos.DbFieldName()); f && f->IsNull())
                f->setAsInteger(*m_dbLote);
    };
    // The sort order is dropped with the data, so the next opening starts without an index chosen
    // for the previous rows.
    cdsRestos.AfterClose = [](TDataSet& d) {
        d.setIndexFieldNames(QString());
        d.setIndexName(QString());
    };
    cdsRestos.OnReconcileError = [this](TClientDataSet&, const Exception& e, TUpdateKind, TReconcileAction& acao) {
        reconcilia(e);
        // Nothing is undone: the save is rolled back whole and every change stays pending.
        acao = TReconcileAction::raSkip;
    };

    // Last year's rows are only read; its connection is DM's previous-year one.
    sqlRestosAnt.setSQL(QStringLiteral("SELECT * FROM TCE_RESTOS"));
    sqlRestosAnt.setName(QStringLiteral("sqlRestosAnt"));
    cdsRestosAnt.setName(QStringLiteral("cdsRestosAnt"));
    cdsRestosAnt.setProvider(&dspRestosAnt);
    cdsRestosAnt.setReadOnly(true);
    cdsRestosAnt.OnReconcileError = [this](TClientDataSet&, const Exception& e, TUpdateKind, TReconcileAction& acao) {
        reconcilia(e);
        acao = TReconcileAction::raSkip;
    };

    cdsInscricaoRP.setName(QStringLiteral("cdsInscricaoRP"));
    cdsInscricaoRP.AfterScroll = [this](TDataSet&) { aposRolarInscricao(); };
    // What the user (or a calculation) changes in the list after it is loaded.
    cdsInscricaoRP.AfterPost = [this](TDataSet&) { m_inscricaoAlterada = true; };
    cdsInscricaoRP.AfterDelete = [this](TDataSet&) { m_inscricaoAlterada = true; };
    registra(sqlInscricaoRP, QStringLiteral("sqlInscricaoRP"));

    registra(sqlSaldoBancario, QStringLiteral("sqlSaldoBancario"));
    cdsSaldoBancario.setProvider(&dspSaldoBancario);
    registra(cdsSaldoBancario, QStringLiteral("cdsSaldoBancario"));
    // The balances are only worked on here, never written back.
    cdsSaldoBancario.setLogChanges(false);
    // Statement and parameters are rebuilt at each opening, so a changed ano takes effect by
    // closing and reopening. For 2024 the period runs from 1 January to 31 December 2024.
    cdsSaldoBancario.BeforeOpen = [this](TDataSet&) {
        sqlSaldoBancario.setSQL(sqlSaldos());
        cdsSaldoBancario.Params().Clear();
        cdsSaldoBancario.Params().CreateParam(TFieldType::ftDate, QStringLiteral("DTINI"), TParamType::ptInput)
            .setAsDate(inicioExercicio());
        cdsSaldoBancario.Params().CreateParam(TFieldType::ftDate, QStringLiteral("DTFIM"), TParamType::ptInput)
            .setAsDate(fimExercicio());
    };
    registra(QSaldo, QStringLiteral("QSaldo"));
}

QString TdmRestos::PerguntaAlteracoesManuais()
{
    return QStringLiteral("As alterações feitas manualmente serão perdidas. Deseja continuar?");
}

bool TdmRestos::apartirDe2023() const
{
    // A blank or non-numeric ano converts to 0 and so counts as before 2023.
    return ano.trimmed().toInt() >= 2023;
}

QDate TdmRestos::inicioExercicio() const
{
    return QDate(ano.trimmed().toInt(), 1, 1);
}

QDate TdmRestos::fimExercicio() const
{
    return QDate(ano.trimmed().toInt(), 12, 31);
}

QString TdmRestos::getCaminhoDB(const QString& tipo) const
{
    return Retorna_Caminho(tipo);
}

void TdmRestos::mudaTextoLabel(const std::function<void(const QString&)>& lbl, const QString& texto)
{
    // A window that has not hooked up its label leaves the function empty, and calling an empty
    // std::function would throw.
    if (lbl)
        lbl(texto);
}

QString TdmRestos::TextoTipoResto(const QString& tipo)
{
    return tipo.trimmed() == QLatin1String("S") ? QStringLiteral("PROCESSADO") : QStringLiteral("NÃO PROCESSADO");
}

void TdmRestos::reconcilia(const Exception& e)
{
    Trata_Erro_BD(e.Message());
}

// ---- opening

void TdmRestos::abreCdsRestos()
{
    // Closing first forces a fresh read of the table and drops whatever had not been applied.
    cdsRestos.Close();
    cdsRestos.Open();
}

bool TdmRestos::abreCdsRestosAnt()
{
    cdsRestosAnt.Close();
    if (!DM)
        return false;
    const int exercicio = ano.trimmed().toInt();
    // With ano "2024" this asks for "2023". The dataset was closed above, so a failure leaves no
    // rows of another year on show.
    if (!DM->AbreConexaoAnoAnterior(QString::number(exercicio - 1), QStringLiteral("1"), false))
        return false;
    sqlRestosAnt.setConnection(&DM->ConexaoAnt);
    try {
        cdsRestosAnt.Open();
    } catch (const Exception&) {
        // A previous year without the table shows an empty grid and gives nothing to the preview.
        cdsRestosAnt.Close();
        return false;
    }
    return true;
}

void TdmRestos::filtraEntidade(const QString& entidade, bool inscricao)
{
    m_entidade = entidade.trimmed();
    // A blank code and an unreadable one differ: blank gives no filter, while "abc" becomes -1 and
    // narrows the rows to entity -1 instead of showing them all.
    const std::optional<int> e =
        m_entidade.isEmpty() ? std::nullopt : std::optional<int>(TdmRestos_::codigo(m_entidade).value_or(-1));
    TdmRestos_::restringe(cdsRestos, "ENTIDADE", e);
    TdmRestos_::restringe(cdsRestosAnt, "ENTIDADE", e);
    if (inscricao)
        TdmRestos_::restringe(cdsInscricaoRP, "EMPRESA", e);
}

QString TdmRestos::nomeEntidade(const QString& entidade)
{
    const std::optional<int> e = TdmRestos_::codigo(entidade);
    // Checked before the query, so a code that is no number costs no database access.
    if (!e || !Conexao())
        return QString();
    return Conexao()
        ->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 NOME FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA ")
                            + Filtro_DB(QStringLiteral("T"), QStringLiteral("AND")),
                        {Variant(qint64(*e))})
        .toString();
}

// ---- checks and saving

bool TdmRestos::validaCampos()
{
    LimparMsgs();
    if (!cdsRestos.Active())
        return true;
    const struct {
        const char* campo;
        const char* mensagem;
    } regras[] = {
        {"UNIDADE_TCE", "O campo \"Unidade\" deve ter tamanho 5 ou 8. Verifique!"},
        {"UNIDADE_ORIGEM_TCE", "O campo \"Unidade Original\" deve ter tamanho 5 ou 8. Verifique!"},
    };
    // The first rule runs over the rows before the second starts, so a wrong UNIDADE_TCE far down
    // is reported ahead of a wrong UNIDADE_ORIGEM_TCE in the first row.
    for (const auto& r : regras) {
        // The walk moves the grid's cursor and sees just the filtered rows. On success it ends
        // past the last one, which is why salvarGeral goes back to its bookmark.
        for (cdsRestos.First(); !cdsRestos.Eof(); cdsRestos.Next()) {
            const qsizetype n = cdsRestos.FieldByName(QString::fromLatin1(r.campo)).AsString().size();
            // The text is measured untrimmed, so spaces count: five or eight characters pass, six
            // or seven stop the walk on that row.
            if (n != 5 && n != 8) {
                MsgErro = QString::fromUtf8(r.mensagem);
                ComponenteFocus = QStringLiteral("DBAtual");
                return false;
            }
        }
    }
    return true;
}

bool TdmRestos::salvarRestos()
{
    TFDConnection* c = Conexao();
    if (!c || !cdsRestos.Active())
        return false;
    // A transaction already open belongs to the caller: this method then neither commits nor rolls
    // back, and its false result tells the caller to decide.
    const bool propria = !c->InTransaction();
    try {
        // Posts a row still being edited, so that it is in the change log before the changes are
        // counted.
        cdsRestos.CheckBrowseMode();
        if (propria)
            c->StartTransaction();
        // One refused row stops the save: nothing of it reaches the table.
        if (cdsRestos.ChangeCount() > 0 && cdsRestos.ApplyUpdates(0) > 0) {
            if (propria)
                c->Rollback();
            return false;
        }
        if (propria)
            c->Commit();
        return true;
    } catch (const std::exception&) {
        // Asked again because the failure may have come before the transaction started or after it
        // ended.
        if (propria && c->InTransaction()) {
            try {
                c->Rollback();
            } catch (const std::exception&) {
                // The connection is gone; its transaction went with it.
            }
        }
        return false;
    }
}

bool TdmRestos::salvarXML_IDERP()
{
    if (!cdsInscricaoRP.Active())
        return false;
    // A list row that cannot be posted makes the save fail here, before the stored document is
    // touched.
    try {
        cdsInscricaoRP.CheckBrowseMode();
    } catch (const Exception&) {
        return false;
    }
    return DocumentoLRF::Grava(cdsInscricaoRP, DocumentoIDERP::Nome, false);
}

void TdmRestos::salvarGeral(bool tabInscricaoRPVisible)
{
    if (Pergunta(QStringLiteral("Deseja realmente salvar as alterações?"), mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    // The open row is posted before the bookmark is taken and before validaCampos walks the rows,
    // since moving the cursor would post it anyway.
    if (cdsRestos.Active())
        cdsRestos.CheckBrowseMode();
    const TBookmark atual = cdsRestos.Active() ? cdsRestos.GetBookmark() : TBookmark();
    if (!validaCampos()) {
        Mostra_Mensagem(MsgErro, mtWarning, {mbOK});
        return;
    }
    // Reached after a passed check only; after a failed one the cursor stays on the faulty row for
    // the user to correct.
    if (!atual.isNull() && cdsRestos.BookmarkValid(atual))
        cdsRestos.GotoBookmark(atual);
    bool ok = salvarRestos();
    // The list is stored only once the table has been saved. The two are not one transaction: the
    // table is already committed if the list then fails, and m_inscricaoAlterada stays set so the
    // list still counts as pending.
    if (ok && tabInscricaoRPVisible) {
        ok = salvarXML_IDERP();
        if (ok)
            m_inscricaoAlterada = false;
    }
    if (ok)
        Mostra_Mensagem(QStringLiteral("Dados salvos com sucesso!"), mtInformation, {mbOK});
    else
        Mostra_Mensagem(QStringLiteral("Erro ao gravar dados!"), mtError, {mbOK});
}

bool TdmRestos::temAlteracoes(bool inscricao) const
{
    // A row in edit or insert state counts too, because it enters the change log only when posted.
    auto pendente = [](const TClientDataSet& cds) {
        return cds.Active()
               && (cds.ChangeCount() > 0 || cds.State() == TDataSetState::dsEdit
                   || cds.State() == TDataSetState::dsInsert);
    };
    // The stored list's rows are in the list's change log as it is loaded;
    // only what changed since is pending.
    const bool lista = cdsInscricaoRP.Active()
                       && (m_inscricaoAlterada || cdsInscricaoRP.State() == TDataSetState::dsEdit
                           || cdsInscricaoRP.State() == TDataSetState::dsInsert);
    return pendente(cdsRestos) || (inscricao && lista);
}

bool TdmRestos::cancelar(bool tabInscricaoRPVisible, const QString& entidade)
{
    if (!temAlteracoes(tabInscricaoRPVisible))
        return false;
    if (Pergunta(QStringLiteral("Deseja cancelar a digitação sem salvar?"), mtConfirmation, mbYesNo, mbNo) != mrYes)
        return false;
    if (cdsRestos.Active()) {
        // Cancel drops the row being typed; CancelUpdates then undoes the posted changes held in
        // the log.
        cdsRestos.Cancel();
        cdsRestos.CancelUpdates();
    }
    // The list is not undone through its log, since its loaded rows are changes there themselves;
    // reading the stored document again restores it.
    if (tabInscricaoRPVisible)
        carregaXML_IDERP(entidade);
    return true;
}

void TdmRestos::excluir()
{
    // The deletion goes into the change log and reaches the table through salvarRestos, so
    // cancelar can still take it back.
    if (cdsRestos.Active() && !cdsRestos.IsEmpty())
        cdsRestos.Delete();
}

// ---- the inscription list

void TdmRestos::declaraInscricao()
{
    DocumentoIDERP::Declara(cdsInscricaoRP);
}

void TdmRestos::reabreSaldos()
{
    cdsSaldoBancario.Close();
    // With the index cleared, localizaSaldo searches by Locate until a matching index is set
    // again.
    cdsSaldoBancario.setIndexFieldNames(QString());
    cdsSaldoBancario.Open();
}

void TdmRestos::carregaXML_IDERP(const QString& entidade)
{
    if (DM)
        DM->ShowCarregando(true, QStringLiteral("Aguarde..."));
    try {
        reabreSaldos();
        cdsInscricaoRP.DisableControls();
        declaraInscricao();
        const QString documento = DocumentoIDERP::Nome;
        if (DocumentoLRF::Existe(documento)) {
            TClientDataSet gravado;
            DM->LOAD_XML_DB(gravado, DocumentoLRF::Caminho(documento), false);
            // The loaded rows are changes of this session, as the user sees them.
            if (gravado.Active())
                DocumentoLRF::CopiaRegistros(gravado, cdsInscricaoRP, DocumentoLRF::Copia::Texto);
        }
        const std::optional<int> e = entidade.trimmed().isEmpty()
                                         ? std::nullopt
                                         : std::optional<int>(TdmRestos_::codigo(entidade).value_or(-1));
        // The filter is set after the copy and hides rows without removing them, so the list still
        // holds the other entities when it is saved.
        TdmRestos_::restringe(cdsInscricaoRP, "EMPRESA", e);
        cdsInscricaoRP.First();
        cdsInscricaoRP.EnableControls();
        // Must come after the copy, whose posts raise the flag through AfterPost; otherwise a
        // freshly loaded list would look changed.
        m_inscricaoAlterada = false;
    } catch (...) {
        // The failure may come from reabreSaldos, before the controls were disabled, so enabling
        // them must depend on their state.
        if (cdsInscricaoRP.ControlsDisabled())
            cdsInscricaoRP.EnableControls();
        TdmRestos_::fechaAguarde();
        throw;
    }
    TdmRestos_::fechaAguarde();
}

bool TdmRestos::localizaSaldo(int empresa, const QString& fonte, const Variant& codco)
{
    if (!cdsSaldoBancario.Active() || cdsSaldoBancario.IsEmpty())
        return false;
    std::vector<Variant> chave;
    chave.reserve(3);
    chave.emplace_back(qint64(empresa));
    chave.emplace_back(fonte);
    QString campos = QStringLiteral("EMPRESA;FONTERECURSO");
    // From 2023 a balance is also split by CODCO, and a null one is looked up as 0: entity 1 with
    // source "500" gives the key (1, "500") for 2022 and (1, "500", 0) for 2023.
    if (apartirDe2023()) {
        campos += QStringLiteral(";CODCO");
        chave.emplace_back(codco.isNull() ? qint64(0) : codco.toInt64());
    }
    // FindKey needs the index to have exactly these fields in this order; otherwise Locate finds
    // the row without one. Both move the balance cursor to the row found.
    if (cdsSaldoBancario.IndexFieldNames() == campos)
        return cdsSaldoBancario.FindKey(chave);
    return cdsSaldoBancario.Locate(campos, chave);
}

void TdmRestos::aposRolarInscricao()
{
    // Runs only with synchronising switched on and the list at rest, so rows being edited or
    // inserted do not move the balance cursor.
    if (!m_sincronizaSaldo || !cdsInscricaoRP.Active() || cdsInscricaoRP.IsEmpty()
        || cdsInscricaoRP.State() != TDataSetState::dsBrowse)
        return;
    const QString fonte = cdsInscricaoRP.FieldByName(QStringLiteral("FONTERECURSO")).AsString();
    const TField& codco = cdsInscricaoRP.FieldByName(QStringLiteral("CODCO"));
    localizaSaldo(cdsInscricaoRP.FieldByName(QStringLiteral("EMPRESA")).AsInteger(), fonte, codco.Value());
    mudaTextoLabel(tela.lblInfoSaldo,
                   QStringLiteral("Saldo das contas bancárias na fonte de recursos ") + fonte + QStringLiteral(" - ")
                       + codco.AsString());
}

void TdmRestos::alternaDisponibilidade()
{
    if (!cdsInscricaoRP.Active() || cdsInscricaoRP.IsEmpty())
        return;
    TField& marca = cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA"));
    const Decimal aPagar = cdsInscricaoRP.FieldByName(QStringLiteral("APAGAR")).AsBCD();
    // A blank mark counts as not marked, so the first click sets "S".
    const bool marcar = marca.AsString() != QLatin1String("S");
    cdsInscricaoRP.Edit();
    marca.setAsString(marcar ? QStringLiteral("S") : QStringLiteral("N"));
    cdsInscricaoRP.Post();
    if (!cdsSaldoBancario.Active() || cdsSaldoBancario.IsEmpty())
        return;
    // No search is made here: the balance changed is the current one, so the cursor must already
    // stand on the row's source.
    TField& saldo = cdsSaldoBancario.FieldByName(QStringLiteral("SALDO"));
    cdsSaldoBancario.Edit();
    // Marking takes the amount due off the balance and unmarking puts it back: with 1000 available
    // and 300 due, one click leaves 700 and the next returns to 1000.
    saldo.setAsBCD(marcar ? saldo.AsBCD() - aPagar : saldo.AsBCD() + aPagar);
    cdsSaldoBancario.Post();
}

void TdmRestos::Consulta_por_Fonte(const QString&, const QString&)
{
    Mostra_Mensagem(QStringLiteral("Em desenvolvimento..."), mtInformation, {mbOK});
}
