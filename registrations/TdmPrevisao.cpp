/*
 * Edits the budget forecast rows through a query, a provider and a client dataset, and writes them
 * in transactions on the shared connection. incluir and alterar only put a row in edit state;
 * buscaNumlic and buscaElemDesdobro then fill it from what was typed, and salvar checks, applies
 * and commits it. excluir applies its deletion at once. A refused row is counted in Erros, and a
 * count other than zero rolls the transaction back.
 */
#include "registrations/TdmPrevisao.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "registrations/TdmProcLic.h"
#include "registrations/GravacaoCadastro.h"

#include <set>

namespace TdmPrevisao_ {

const QString kSql = QStringLiteral(
    "SELECT P.FICHA, P.ELEMENTO, P.DESDOBRO, P.BALCO_TCE, P.VALOR, P.NUMLIC, P.SUBDESDOBRO, P.CODIGO, L.PROCLIC "
    "FROM CADPRO_FICHA_PREVISTA P JOIN CADLIC L ON L.NUMLIC = P.NUMLIC");
const QString kInformeProcesso = QStringLiteral("Informe uma licitação/dispensa!!!");

bool emBranco(const TField& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

} // namespace TdmPrevisao_

TdmPrevisao::TdmPrevisao()
{
    using namespace TdmPrevisao_;
    QrPrevisao.setSQL(kSql);
    DspPrevisao.setDataSet(&QrPrevisao);
    // Rows are found by key alone, so another user's change to other columns does not refuse the
    // update.
    DspPrevisao.UpdateMode = TUpdateMode::upWhereKeyOnly;
    // The query joins two tables, so the one to write to is named here.
    DspPrevisao.OnGetTableName = [] { return QStringLiteral("CADPRO_FICHA_PREVISTA"); };
    CdsPrevisao.setProvider(&DspPrevisao);
    CdsPrevisao.BeforePost = [](TDataSet& ds) {
        ds.FieldByName(QStringLiteral("CODIGO")).setValue(Variant(qint64(-1)));
    };
    CdsPrevisao.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"FICHA", "DESDOBRO", "NUMLIC"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setRequired(true);
        // PROCLIC comes from CADLIC: with no provider flags it is left out of the statements
        // written for the forecast table.
        if (TField* f = ds.FindField(QStringLiteral("PROCLIC")))
            f->setProviderFlags({});
    };
    CdsPrevisao.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        // Skipping leaves the refused row pending and goes on to the next one, so each refusal is
        // reported and counted.
        acao = TReconcileAction::raSkip;
    };
    registra(QrPrevisao, QStringLiteral("QrPrevisao"));
    registra(CdsPrevisao, QStringLiteral("CdsPrevisao"));
}

TdmPrevisao::~TdmPrevisao() = default;

void TdmPrevisao::iniciaForm()
{
    CdsPrevisao.Close();
    CdsPrevisao.Open();
}

void TdmPrevisao::incluir()
{
    CdsPrevisao.Append();
}

bool TdmPrevisao::alterar()
{
    if (CdsPrevisao.IsEmpty()) {
        Mostra_Mensagem(QStringLiteral("Não há Registros para Alterar!"), mtWarning, {mbOK});
        return false;
    }
    CdsPrevisao.Edit();
    return true;
}

void TdmPrevisao::excluir()
{
    using namespace TdmPrevisao_;
    if (CdsPrevisao.IsEmpty()) {
        Mostra_Mensagem(QStringLiteral("Não há Registros para Excluir!"), mtWarning, {mbOK});
        return;
    }
    if (Pergunta(QStringLiteral("Deseja realmente Excluir o Registro?"), mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    TFDConnection& c = *Conexao();
    try {
        if (!c.InTransaction())
            c.StartTransaction();
        // Delete only enters the local change log; ApplyUpdates sends everything pending there,
        // and -1 means no number of refusals stops it early.
        CdsPrevisao.Delete();
        Erros = CdsPrevisao.ApplyUpdates(-1);
        if (Erros == 0) {
            c.Commit();
            return;
        }
    } catch (const std::exception&) {
        // An exception can come before a count is set, or from the commit after a count of 0: the
        // maximum turns 0 into 1 and keeps 3 as 3.
        Erros = std::max(Erros, 1);
    }
    DesfazTransacao(c);
    Mostra_Mensagem(QStringLiteral("Erro ao Excluir o Registro!"), mtError, {mbOK});
}

bool TdmPrevisao::salvar(const QString& processo)
{
    using namespace TdmPrevisao_;
    LimparMsgs();
    const QString t = processo.trimmed();
    // A lone slash counts as blank. The text is checked only for presence; the process itself is
    // checked through NUMLIC below.
    if (t.isEmpty() || t == QLatin1String("/")) {
        Mostra_Mensagem(kInformeProcesso, mtInformation, {mbOK});
        ComponenteFocus = QStringLiteral("EdProcLic");
        return false;
    }
    // Posting moves the row being typed into the change log, which the check below and
    // ApplyUpdates read.
    if (EmEdicao(CdsPrevisao))
        CdsPrevisao.Post();

    // A forecast whose number names no process would vanish from the list,
    // which joins the processes: it is refused before anything is written.
    std::set<qint64> processos;
    const TField& numlic = CdsPrevisao.FieldByName(QStringLiteral("NUMLIC"));
    // Deleted rows need no process, and a null number counts as 0. Changes with 25, 25 and null
    // give the set {0, 25}: 0 is refused without a query, and repeats share one query.
    for (const auto& m : CdsPrevisao.PendingChanges())
        if (m.kind != TUpdateKind::ukDelete)
            processos.insert(m.newValue(numlic).isNull() ? 0 : m.newValue(numlic).toInt64());
    for (qint64 n : processos) {
        const bool existe = n > 0
                            && !Conexao()
                                    ->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 1 FROM CADLIC WHERE NUMLIC = :NUMLIC"),
                                                    {Variant(n)})
                                    .isNull();
        if (!existe) {
            Mostra_Mensagem(kInformeProcesso, mtInformation, {mbOK});
            ComponenteFocus = QStringLiteral("EdProcLic");
            return false;
        }
    }

    TFDConnection& c = *Conexao();
    // The count is this save's: one left by an earlier failure says nothing now.
    Erros = 0;
    try {
        if (!c.InTransaction())
            c.StartTransaction();
        // With nothing pending, the save still goes on to give the current row's FICHA to the
        // items of its process.
        if (CdsPrevisao.ChangeCount() > 0)
            Erros = CdsPrevisao.ApplyUpdates(-1);
        // The items take the line only with the forecast itself.
        if (Erros == 0 && !CdsPrevisao.IsEmpty() && !emBranco(numlic))
            c.ExecSQL(QStringLiteral("UPDATE CADPROLIC SET FICHA = :FICHA WHERE NUMLIC = :NUMLIC"),
                      {CdsPrevisao.FieldByName(QStringLiteral("FICHA")).Value(), numlic.Value()});
        if (Erros != 0) {
            DesfazTransacao(c);
            Mostra_Mensagem(QStringLiteral("Erro ao Gravar o Registro!"), mtError, {mbOK});
            return false;
        }
        c.Commit();
    } catch (...) {
        // An exception, unlike a refused row, goes on to the caller after the rollback, with no
        // message shown here.
        DesfazTransacao(c);
        throw;
    }
    CdsPrevisao.Close();
    CdsPrevisao.Open();
    return true;
}

void TdmPrevisao::fechar()
{
    if (CdsPrevisao.Active() && EmEdicao(CdsPrevisao))
        CdsPrevisao.Cancel();
    DesfazTransacao(*Conexao());
}

QString TdmPrevisao::buscaNumlic(const QString& processo)
{
    using namespace TdmPrevisao_;
    if (!DM)
        return processo;
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    if (processo.trimmed() == QLatin1String("/"))
        return processo;
    // NormalizaProcesso takes the third and fourth digits of this year when none were typed: with
    // 2004, "25/" becomes "000025/04".
    const QString exercicio = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString();
    // A number part without digits raises the conversion error here.
    const QString texto = TdmProcLic::NormalizaProcesso(processo, exercicio);
    if (texto.trimmed().isEmpty() || !EmEdicao(CdsPrevisao))
        return texto;
    const Variant numero =
        Conexao()->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 NUMLIC FROM CADLIC WHERE PROCLIC = :PROCLIC"),
                                 {Variant(texto)});
    if (!numero.isNull()) {
        CdsPrevisao.FieldByName(QStringLiteral("PROCLIC")).setAsString(texto);
        CdsPrevisao.FieldByName(QStringLiteral("NUMLIC")).setValue(numero);
    } else {
        // No process has this number; the 0 makes salvar refuse the row, since it takes only
        // numbers above 0 found in CADLIC.
        CdsPrevisao.FieldByName(QStringLiteral("NUMLIC")).setValue(Variant(qint64(0)));
    }
    return texto;
}

QString TdmPrevisao::pegaProclic()
{
    using namespace TdmPrevisao_;
    if (!DM || !CdsPrevisao.Active() || CdsPrevisao.IsEmpty())
        return {};
    const TField& numlic = CdsPrevisao.FieldByName(QStringLiteral("NUMLIC"));
    if (emBranco(numlic))
        return {};
    // CdsAux3 is shared through DM: what it held before is lost, and the text is copied into r
    // before it closes again.
    TClientDataSet& q = DM->CdsAux3;
    q.Close();
    q.setCommandText(QStringLiteral("SELECT PROCLIC FROM CADLIC WHERE NUMLIC = :NUMLIC"));
    q.Params().ParamByName(QStringLiteral("NUMLIC")).setValue(numlic.Value());
    q.Open();
    const QString r = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("PROCLIC")).AsString();
    q.Close();
    return r;
}

void TdmPrevisao::buscaElemDesdobro(const QString& ficha)
{
    using namespace TdmPrevisao_;
    if (ficha.trimmed().isEmpty() || !EmEdicao(CdsPrevisao))
        return;
    bool numero = false;
    // Text such as "12a" fails the conversion: no query runs and both columns are cleared below,
    // as for a number DESDIS does not have.
    const qint64 n = ficha.trimmed().toLongLong(&numero);
    QString elemento, desdobro;
    bool achou = false;
    if (numero) {
        TFDQuery& q = sqlBusca;
        q.Close();
        q.setSQL(QStringLiteral("SELECT FIRST 1 ELEMENTO, DESDOBRO FROM DESDIS WHERE FICHA = :FICHA"));
        q.ParamByName(QStringLiteral("FICHA")).setValue(Variant(n));
        q.Open();
        achou = !q.IsEmpty();
        if (achou) {
            elemento = q.FieldByName(QStringLiteral("ELEMENTO")).AsString();
            desdobro = q.FieldByName(QStringLiteral("DESDOBRO")).AsString();
        }
        q.Close();
    }
    TField& e = CdsPrevisao.FieldByName(QStringLiteral("ELEMENTO"));
    TField& d = CdsPrevisao.FieldByName(QStringLiteral("DESDOBRO"));
    // A missing value clears the column, so what an earlier FICHA brought does not stay beside the
    // new one.
    if (achou && !elemento.isEmpty())
        e.setAsString(elemento);
    else
        e.Clear();
    if (achou && !desdobro.isEmpty())
        d.setAsString(desdobro);
    else
        d.Clear();
}
