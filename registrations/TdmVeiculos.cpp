/*
 * Holds the vehicles and their links to cost centres as two lists, edited in memory and written
 * together by salvar. Moving through the vehicles sets m_placaAtual, which the links' filter
 * reads, so the links shown belong to the current vehicle. iniciaForm opens both lists and comes
 * before searching, saving or copying. importar works apart from them: it merges last year's links
 * into a third list, cdsVeiculos_tce, writes that at once and then reopens the links on show. The
 * rule for write-off type 99 is shared by the post of a link and by the copy.
 */
#include "registrations/TdmVeiculos.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "registrations/ConexaoAnterior.h"
#include "registrations/GravacaoCadastro.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <vector>

namespace TdmVeiculos_ {

const QString kSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
const QString kSemBaseAnterior = QStringLiteral("Não existe banco do exercicio anterior");

const QString kSqlVeiculos = QStringLiteral(
    "SELECT PK_VEICULO, PLACA, MODELO, ANO, DTCADASTRO, CODTCE, DTENVIO_TCE FROM VEICULO ORDER BY PLACA");
// The cost centre's unit is shown, never written: its columns have no origin.
const QString kSqlCentroCusto = QStringLiteral(
    "SELECT T.CODIGO, T.PLACA, T.CODCCUSTO,\n"
    "  (SELECT FIRST 1 C.PODER FROM CENTROCUSTO C WHERE C.CODCCUSTO = T.CODCCUSTO ORDER BY C.DB) AS PODER,\n"
    "  (SELECT FIRST 1 C.ORGAO FROM CENTROCUSTO C WHERE C.CODCCUSTO = T.CODCCUSTO ORDER BY C.DB) AS ORGAO,\n"
    "  (SELECT FIRST 1 C.UNIDADE FROM CENTROCUSTO C WHERE C.CODCCUSTO = T.CODCCUSTO ORDER BY C.DB) AS UNIDADE,\n"
    "  T.CODLO_TCE, T.DT_INSERIR, T.DTENVIO_TCE, T.DTBAIXA, T.TIPO_BAIXA, T.DESCR_BAIXA\n"
    "FROM VEICULO_TCE T\n"
    "WHERE EXISTS (SELECT 1 FROM VEICULO V WHERE V.PLACA = T.PLACA)\n"
    "  AND EXISTS (SELECT 1 FROM CENTROCUSTO C WHERE C.CODCCUSTO = T.CODCCUSTO)\n"
    "ORDER BY T.CODCCUSTO");

// What the copy takes from last year, each only when last year has a value.
const char* const kCopiados[] = {"DT_INSERIR", "DTENVIO_TCE", "CODLO_TCE", "DTBAIXA", "TIPO_BAIXA", "DESCR_BAIXA"};

// An empty parte occurs in any text. With Qt::CaseSensitive both texts must already be in the same
// case, which is why pesquisar turns plate and model to upper case on both sides.
bool contem(const QString& valor, const QString& parte, Qt::CaseSensitivity cs)
{
    return valor.contains(parte, cs);
}

} // namespace TdmVeiculos_

TdmVeiculos::TdmVeiculos()
{
    using namespace TdmVeiculos_;
    sqlVeiculos.setSQL(kSqlVeiculos);
    dspVeiculos.setDataSet(&sqlVeiculos);
    dspVeiculos.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspVeiculos.OnGetTableName = [] { return QStringLiteral("VEICULO"); };
    cdsVeiculos.setProvider(&dspVeiculos);
    // Locked at each opening, these columns cannot be changed through the list; CODTCE and
    // DTENVIO_TCE stay open to edits.
    cdsVeiculos.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"PLACA", "MODELO", "ANO", "DTCADASTRO"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
    };
    cdsVeiculos.AfterScroll = [this](TDataSet&) { cdsVeiculosAfterScroll(); };

    sqlCentroCusto.setSQL(kSqlCentroCusto);
    dspCentroCusto.setDataSet(&sqlCentroCusto);
    dspCentroCusto.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspCentroCusto.OnGetTableName = [] { return QStringLiteral("VEICULO_TCE"); };
    cdsCentroCusto.setProvider(&dspCentroCusto);
    cdsCentroCusto.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"CODIGO", "PLACA", "CODCCUSTO", "PODER", "ORGAO", "UNIDADE", "DT_INSERIR"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
    };
    cdsCentroCusto.BeforePost = &TdmVeiculos::cdsCentroCustoBeforePost;
    // The predicate reads m_placaAtual when it runs, so a new plate takes effect only once the
    // filter is evaluated again. The comparison is exact, letter case and spaces included.
    cdsCentroCusto.OnFilterRecord = [this](TDataSet& ds, bool& aceita) {
        aceita = ds.FieldByName(QStringLiteral("PLACA")).AsString() == m_placaAtual;
    };

    // A second list over the same table as cdsCentroCusto. Its columns are not locked, so importar
    // can fill CODIGO, PLACA, CODCCUSTO and DT_INSERIR, which are read-only in the list on show.
    // It has no BeforePost either, so importar must test the write-off rule itself.
    sqlVeiculos_tce.setSQL(QStringLiteral("SELECT * FROM VEICULO_TCE"));
    dspVeiculos_tce.setDataSet(&sqlVeiculos_tce);
    dspVeiculos_tce.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspVeiculos_tce.OnGetTableName = [] { return QStringLiteral("VEICULO_TCE"); };
    cdsVeiculos_tce.setProvider(&dspVeiculos_tce);

    sqlLocaliza.setSQL(QStringLiteral("SELECT CODCCUSTO, PLACA FROM CENTROCUSTO"));
    dspLocaliza.setDataSet(&sqlLocaliza);
    cdsLocaliza.setProvider(&dspLocaliza);
    cdsLocaliza.BeforePost = &TdmVeiculos::cdsCentroCustoBeforePost;

    // A refused row is explained by the translator and stays pending.
    auto recusa = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = TReconcileAction::raSkip;
    };
    cdsVeiculos.OnReconcileError = recusa;
    cdsCentroCusto.OnReconcileError = recusa;
    cdsVeiculos_tce.OnReconcileError = recusa;

    const std::pair<TFDQuery*, const char*> consultas[] = {{&sqlVeiculos, "sqlVeiculos"},
                                                            {&sqlCentroCusto, "sqlCentroCusto"},
                                                            {&sqlVeiculos_tce, "sqlVeiculos_tce"},
                                                            {&sqlLocaliza, "sqlLocaliza"}};
    for (const auto& [q, nome] : consultas)
        registra(*q, QString::fromLatin1(nome));
    registra(cdsVeiculos, QStringLiteral("cdsVeiculos"));
    registra(cdsCentroCusto, QStringLiteral("cdsCentroCusto"));
    registra(cdsVeiculos_tce, QStringLiteral("cdsVeiculos_tce"));
    registra(cdsLocaliza, QStringLiteral("cdsLocaliza"));
    // The module can be built without DM; importar sets this connection again before it opens the
    // query.
    if (DM)
        sqlCentroCusto_ant.setConnection(&DM->ConexaoAnt);
}

TdmVeiculos::~TdmVeiculos() = default;

const QStringList& TdmVeiculos::TiposBaixa()
{
    // Built once and kept for the whole run, so the returned reference stays valid. The codes are
    // not consecutive, so a position in the list is not a code: the sixth entry is 07.
    static const QStringList tipos = {
        QStringLiteral("01 – Alienação;"), QStringLiteral("02 – Obsolescência (bens inservíveis);"),
        QStringLiteral("03 – Sinistro;"),  QStringLiteral("04 – Doação;"),
        QStringLiteral("05 – Cessão;"),    QStringLiteral("07 – Transferência;"),
        QStringLiteral("99 – Outros.")};
    return tipos;
}

QString TdmVeiculos::CodigoTipoBaixa(const QString& escolhido)
{
    // Relies on each entry of TiposBaixa starting with its two-digit code: "99 – Outros." gives
    // "99", the form BaixaValida compares. An empty choice gives an empty code.
    return escolhido.left(2);
}

void TdmVeiculos::iniciaForm()
{
    // The links open before the vehicles because cdsVeiculosAfterScroll returns at once while they
    // are closed, and it has to be able to filter them when the vehicles arrive.
    cdsCentroCusto.Close();
    cdsCentroCusto.setFiltered(false);
    cdsCentroCusto.Open();
    cdsVeiculos.Close();
    cdsVeiculos.setFiltered(false);
    // Drops the predicate of an earlier search, so the window starts with the full list.
    cdsVeiculos.OnFilterRecord = nullptr;
    cdsVeiculos.Open();
    cdsVeiculosAfterScroll();
    // The copy's lists stay closed until importar opens them, so they are read afresh then.
    for (TClientDataSet* ds : {&cdsVeiculos_tce, &cdsLocaliza}) {
        ds->Close();
        ds->setFiltered(false);
    }
    sqlCentroCusto_ant.Close();
}

void TdmVeiculos::cdsVeiculosAfterScroll()
{
    if (!cdsCentroCusto.Active())
        return;
    // Without a current vehicle the plate is empty, and the links of the vehicle shown before
    // disappear from view.
    m_placaAtual = cdsVeiculos.Active() && !cdsVeiculos.IsEmpty()
                       ? cdsVeiculos.FieldByName(QStringLiteral("PLACA")).AsString()
                       : QString();
    // The filter's predicate reads the plate again.
    if (cdsCentroCusto.Filtered())
        cdsCentroCusto.Refresh();
    else
        cdsCentroCusto.setFiltered(true);
}

void TdmVeiculos::cdsVeiculosCODTCESetText(TField& campo, const QString& texto)
{
    // Trimming only decides between null and text: "   " becomes null, while " 12" keeps its
    // leading space.
    if (texto.trimmed().isEmpty())
        campo.Clear();
    else
        campo.setAsString(texto);
}

QString TdmVeiculos::AvisoBaixa(const QString& placa, const QString& centroCusto)
{
    // Plate and cost centre together tell the user which link is meant, also when importar joins
    // several of these texts in one message.
    return QStringLiteral("Para o tipo de Baixa \"99\" é obrigatório informar a \"Descrição do Tipo da Baixa!!!\r\n"
                          "Veículo: ")
           + placa + Quebra_Linha() + QStringLiteral("Centro de Custo: ") + centroCusto;
}

bool TdmVeiculos::BaixaValida(const QString& tipo, const QString& descricao)
{
    // Only type 99 asks for a description. "99" with "  " fails, "99" with "Leilão" passes, and
    // "03" or a blank type passes without one.
    return tipo.trimmed() != QLatin1String("99") || !descricao.trimmed().isEmpty();
}

void TdmVeiculos::cdsCentroCustoBeforePost(TDataSet& ds)
{
    if (BaixaValida(ds.FieldByName(QStringLiteral("TIPO_BAIXA")).AsString(),
                    ds.FieldByName(QStringLiteral("DESCR_BAIXA")).AsString()))
        return;
    Mostra_Mensagem(AvisoBaixa(ds.FieldByName(QStringLiteral("PLACA")).AsString(),
                               ds.FieldByName(QStringLiteral("CODCCUSTO")).AsString()),
                    mtWarning, {mbOK});
    // The exception is what stops the post; a plain return after the warning would let the row
    // through.
    throw EAbort();
}

// The criteria given must all hold, and an empty one lets any row pass. Plate " abc" with year
// "2019" keeps a vehicle with plate XABC1 and year 2019, and drops the same plate with year 2018.
void TdmVeiculos::pesquisar(const QString& placa, const QString& modelo, const QString& codigoTCE,
                            const QString& dataCadastro, const QString& ano)
{
    using namespace TdmVeiculos_;
    // A predicate over the list's values: what was typed is data, never filter text.
    const QString p = placa.trimmed().toUpper();
    const QString m = modelo.trimmed().toUpper();
    const QString c = codigoTCE.trimmed();
    const QString a = ano.trimmed();
    QDate data;
    if (!Data_Vazia(dataCadastro))
        data = QDate::fromString(dataCadastro.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const bool comData = !Data_Vazia(dataCadastro);
    // An open edit is posted first, before the filter changes and moves the current row.
    if (EmEdicao(cdsVeiculos))
        cdsVeiculos.Post();
    cdsVeiculos.setFiltered(false);
    // The criteria are captured by value because the predicate outlives this call: it runs again
    // whenever the filtered list is evaluated.
    cdsVeiculos.OnFilterRecord = [=](TDataSet& ds, bool& aceita) {
        const auto valor = [&ds](const char* campo) { return ds.FieldByName(QString::fromLatin1(campo)).AsString(); };
        aceita = (p.isEmpty() || contem(valor("PLACA").toUpper(), p, Qt::CaseSensitive))
                 && (m.isEmpty() || contem(valor("MODELO").toUpper(), m, Qt::CaseSensitive))
                 && (a.isEmpty() || valor("ANO") == a)
                 && (!comData || ds.FieldByName(QStringLiteral("DTCADASTRO")).Value().toDate() == data)
                 && (c.isEmpty() || contem(valor("CODTCE"), c, Qt::CaseSensitive));
    };
    cdsVeiculos.setFiltered(true);
    cdsVeiculos.First();
    // Called directly so that the links also follow when the search leaves no vehicle; the plate
    // then becomes empty.
    cdsVeiculosAfterScroll();
}

// Posts and applies one list inside the transaction its caller has opened. Refusals add to Erros
// and set houveErro, which is never reset here, so one flag serves several calls in a row.
bool TdmVeiculos::aplica(TClientDataSet& cds, bool& houveErro)
{
    if (EmEdicao(cds))
        cds.Post();
    if (cds.ChangeCount() == 0)
        return true;
    // With -1 there is no limit on errors: the remaining rows are still tried after a refusal, and
    // each refused one is explained by the reconcile handler.
    const int erros = cds.ApplyUpdates(-1);
    Erros += erros;
    houveErro = houveErro || erros > 0;
    return erros == 0;
}

bool TdmVeiculos::salvar()
{
    using namespace TdmVeiculos_;
    if (Pergunta(QStringLiteral("Deseja realmente salvar as alterações?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    TFDConnection& conexao = *Conexao();
    try {
        if (!conexao.InTransaction())
            conexao.StartTransaction();
        // aplica adds to Erros, so the count of an earlier attempt must be cleared before the
        // first list.
        Erros = 0;
        bool houveErro = false;
        aplica(cdsVeiculos, houveErro);
        // The links are applied even when a vehicle was refused, so one attempt shows the refusals
        // of both lists. The flag then decides for both together: two vehicles accepted and one
        // link refused still ends in a rollback.
        aplica(cdsCentroCusto, houveErro);
        if (houveErro) {
            // A refused row stores nothing: every change stays pending.
            conexao.Rollback();
            return false;
        }
        conexao.Commit();
    } catch (const std::exception& e) {
        // Also reached when a post inside aplica throws, before anything of that list was applied.
        DesfazTransacao(conexao);
        Mensagem_OK(TextoDe(e), mtError);
        return false;
    }
    Mostra_Mensagem(kSucesso, mtInformation, {mbOK});
    return true;
}

void TdmVeiculos::cancelar()
{
    if (Pergunta(QStringLiteral("Deseja realmente cancelar as alterações?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return;
    for (TClientDataSet* ds : {&cdsVeiculos, &cdsCentroCusto}) {
        // The row being edited is not yet in the change log, so its edit is dropped first;
        // CancelUpdates then undoes the changes already posted.
        if (EmEdicao(*ds))
            ds->Cancel();
        if (ds->Active())
            ds->CancelUpdates();
    }
    // The current vehicle may have changed with the undo, so the links are matched to it again.
    cdsVeiculosAfterScroll();
}

// Merges last year's links into this year's table for the vehicles in cdsVeiculos. Since the walk
// goes through that list, a search in force limits the copy to the vehicles it shows. Links are
// grouped by plate first, then each is matched by plate and cost centre, edited or appended, and
// the result is written in one go.
void TdmVeiculos::importar()
{
    using namespace TdmVeiculos_;
    if (!AbreConexaoAnterior()) {
        Mostra_Mensagem(kSemBaseAnterior, mtInformation, {mbOK});
        return;
    }
    sqlCentroCusto_ant.Close();
    sqlCentroCusto_ant.setConnection(&DM->ConexaoAnt);
    sqlCentroCusto_ant.setSQL(QStringLiteral("SELECT * FROM VEICULO_TCE ORDER BY PLACA, CODCCUSTO"));
    sqlCentroCusto_ant.Open();
    // Closes last year's query on every way out of the method, exceptions included.
    struct Fecha {
        TFDQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{sqlCentroCusto_ant};

    cdsVeiculos_tce.Close();
    cdsVeiculos_tce.Open();
    // The index has the same columns, in the same order, as the Locate below.
    cdsVeiculos_tce.setIndexFieldNames(QStringLiteral("PLACA;CODCCUSTO"));
    cdsLocaliza.Close();
    cdsLocaliza.Open();
    cdsLocaliza.setIndexFieldNames(QStringLiteral("CODCCUSTO"));
    // The cost centres of this year, gathered once so that testing a link needs no search through
    // the list.
    QSet<qint64> centros;
    for (cdsLocaliza.First(); !cdsLocaliza.Eof(); cdsLocaliza.Next())
        centros.insert(cdsLocaliza.FieldByName(QStringLiteral("CODCCUSTO")).Value().toInt64());

    // Last year's links by plate, in their order.
    QHash<QString, std::vector<std::vector<std::pair<QString, Variant>>>> anteriores;
    // These identify a link and are written only when it is appended; a link found this year keeps
    // its own CODIGO.
    const QStringList campos = {QStringLiteral("CODIGO"), QStringLiteral("PLACA"), QStringLiteral("CODCCUSTO")};
    for (sqlCentroCusto_ant.First(); !sqlCentroCusto_ant.Eof(); sqlCentroCusto_ant.Next()) {
        std::vector<std::pair<QString, Variant>> linha;
        for (const QString& c : campos)
            linha.emplace_back(c, sqlCentroCusto_ant.FieldByName(c).Value());
        for (const char* c : kCopiados)
            linha.emplace_back(QString::fromLatin1(c), sqlCentroCusto_ant.FieldByName(QString::fromLatin1(c)).Value());
        anteriores[sqlCentroCusto_ant.FieldByName(QStringLiteral("PLACA")).AsString()].push_back(std::move(linha));
    }

    // A link the write-off rule refuses is reported, not written.
    QStringList recusados;
    std::vector<TBookmark> veiculos;
    for (cdsVeiculos.First(); !cdsVeiculos.Eof(); cdsVeiculos.Next())
        veiculos.push_back(cdsVeiculos.GetBookmark());
    for (const TBookmark& b : veiculos) {
        cdsVeiculos.GotoBookmark(b);
        const QString placa = cdsVeiculos.FieldByName(QStringLiteral("PLACA")).AsString();
        const auto it = anteriores.constFind(placa);
        if (it == anteriores.constEnd())
            continue;
        for (const auto& linha : *it) {
            const auto valor = [&linha](const QString& c) -> const Variant& {
                for (const auto& [nome, v] : linha)
                    if (nome == c)
                        return v;
                // The lambda returns a reference, so the null for a name not found has to outlive
                // the call.
                static const Variant nulo;
                return nulo;
            };
            const Variant centro = valor(QStringLiteral("CODCCUSTO"));
            // A link to a cost centre that does not exist this year is passed over without a
            // message.
            if (!centros.contains(centro.toInt64()))
                continue;
            if (cdsVeiculos_tce.Locate(QStringLiteral("PLACA;CODCCUSTO"), std::vector<Variant>{Variant(placa), centro}))
                cdsVeiculos_tce.Edit();
            else {
                cdsVeiculos_tce.Append();
                for (const QString& c : campos)
                    cdsVeiculos_tce.FieldByName(c).setValue(valor(c));
            }
            // Last year's value replaces this year's, but a null never erases one. If last year
            // has CODLO_TCE and no DTENVIO_TCE, the code is overwritten and this year's date
            // stays.
            for (const char* c : kCopiados) {
                const Variant& v = valor(QString::fromLatin1(c));
                if (!v.isNull())
                    cdsVeiculos_tce.FieldByName(QString::fromLatin1(c)).setValue(v);
            }
            // The test reads the merged row, not last year's alone. A type 99 without description
            // passes when this year's link already has a description, since the null did not
            // overwrite it.
            if (!BaixaValida(cdsVeiculos_tce.FieldByName(QStringLiteral("TIPO_BAIXA")).AsString(),
                             cdsVeiculos_tce.FieldByName(QStringLiteral("DESCR_BAIXA")).AsString())) {
                // Cancel drops the whole merge of this link: an appended row vanishes and an
                // edited one returns to its earlier values. The other links go on.
                cdsVeiculos_tce.Cancel();
                recusados << AvisoBaixa(placa, centro.toString());
                continue;
            }
            cdsVeiculos_tce.Post();
        }
    }

    if (cdsVeiculos_tce.ChangeCount() > 0) {
        TFDConnection& conexao = *Conexao();
        // A transaction already open belongs to the caller: it is neither committed nor rolled
        // back here, whatever the outcome.
        const bool propria = !conexao.InTransaction();
        try {
            if (propria)
                conexao.StartTransaction();
            const int erros = cdsVeiculos_tce.ApplyUpdates(-1);
            if (erros > 0) {
                // All or nothing: the refusals were explained.
                if (propria)
                    conexao.Rollback();
                // The merged rows are dropped from memory too, so a refused copy leaves no changes
                // waiting in this list.
                cdsVeiculos_tce.CancelUpdates();
            } else if (propria)
                conexao.Commit();
        } catch (const std::exception& e) {
            if (propria)
                DesfazTransacao(conexao);
            cdsVeiculos_tce.CancelUpdates();
            Mensagem_OK(TextoDe(e), mtError);
        }
        // The links on show are a separate list over the same table and do not see what was
        // written through cdsVeiculos_tce until they are read again.
        cdsCentroCusto.Close();
        cdsCentroCusto.Open();
        cdsVeiculos.First();
        cdsVeiculosAfterScroll();
    }
    // Shown last and in a single message, so the refused links do not interrupt the copy of the
    // others.
    if (!recusados.isEmpty())
        Mostra_Mensagem(recusados.join(Quebra_Linha() + Quebra_Linha()), mtWarning, {mbOK});
}
