/*
 * Keeps the list of budget units with their court codes. The rows live in cdsUnidade, where edits
 * gather until confirmar writes them in one transaction; iniciaForm opens the list first. The
 * fund-type identifier is checked as a row of cdsUnidade is posted, so a typed value and one
 * copied from last year meet the same test. The copy reads a second list through the previous
 * year's connection and changes the list it is given in memory, leaving the write to confirmar.
 */
#include "registrations/TdmUnidade.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "registrations/ConexaoAnterior.h"
#include "registrations/GravacaoCadastro.h"

#include <vector>

namespace TdmUnidade_ {

const QString kSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
const QString kSemBaseAnterior = QStringLiteral("Não existe banco do exercicio anterior");
const QString kIdentificadorInvalido = QStringLiteral("Selecione o nº correspondente da lista acima.");

bool emBranco(const TField& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

} // namespace TdmUnidade_

TdmUnidade::TdmUnidade()
{
    using namespace TdmUnidade_;
    sqlUnidade.setSQL(QStringLiteral("select * from tabunidade order by codlo"));
    dspUnidade.setDataSet(&sqlUnidade);
    // Updates find their row by key alone, so a change made elsewhere to another column does not
    // get them refused.
    dspUnidade.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspUnidade.OnGetTableName = [] { return QStringLiteral("TABUNIDADE"); };
    cdsUnidade.setProvider(&dspUnidade);
    cdsUnidade.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"CODLO", "NOME"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
    };
    // The handler does not stop the post. An identifier off the list is reported and emptied, and
    // the row goes on with null in that column: typing 05 ends as no identifier.
    cdsUnidade.BeforePost = [](TDataSet& ds) {
        TField* f = ds.FindField(QStringLiteral("CODAUDESP"));
        if (!f || TdmUnidade::IdentificadorValido(f->AsString()))
            return;
        Mostra_Mensagem(kIdentificadorInvalido, mtInformation, {mbOK});
        f->Clear();
    };

    sqldsunidadeant.setSQL(QStringLiteral(
        "select codlo, nome, codaudesp, codtce, dtenvio_tce from tabunidade where codtce is not null "));
    dspunidadeant.setDataSet(&sqldsunidadeant);
    cdsunidadeant.setProvider(&dspunidadeant);

    // raSkip leaves the refused change in the change log, so it can be mended and applied again.
    auto recusa = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = TReconcileAction::raSkip;
    };
    cdsUnidade.OnReconcileError = recusa;
    cdsunidadeant.OnReconcileError = recusa;

    registra(sqlUnidade, QStringLiteral("sqlUnidade"));
    registra(cdsUnidade, QStringLiteral("cdsUnidade"));
}

TdmUnidade::~TdmUnidade() = default;

bool TdmUnidade::IdentificadorValido(const QString& codaudesp)
{
    // Padding lets "1" pass as "01". Blank text passes the next test whether padding leaves it
    // empty or turns it into "00"; "05" is not in the list and fails.
    const QString t = Completa_Zeros(codaudesp.trimmed(), 2);
    if (t.isEmpty() || t == QLatin1String("00"))
        return true;
    return QStringLiteral("00,01,02,03,04,99").split(QLatin1Char(',')).contains(t);
}

void TdmUnidade::iniciaForm()
{
    cdsUnidade.Close();
    cdsUnidade.Open();
}

bool TdmUnidade::confirmar()
{
    using namespace TdmUnidade_;
    TFDConnection& conexao = *Conexao();
    try {
        if (EmEdicao(cdsUnidade))
            cdsUnidade.Post();
        // A refused row stores nothing: every change is back, pending, to be mended.
        if (!AplicaNumaTransacao(conexao, {&cdsUnidade}, Erros))
            return false;
    } catch (const std::exception& e) {
        DesfazTransacao(conexao);
        Mensagem_OK(TextoDe(e), mtError);
        return false;
    }
    Mostra_Mensagem(kSucesso, mtInformation, {mbOK});
    return true;
}

void TdmUnidade::apagaIdentificador()
{
    if (!cdsUnidade.Active() || cdsUnidade.IsEmpty())
        return;
    if (!EmEdicao(cdsUnidade))
        cdsUnidade.Edit();
    // Blank passes the check in BeforePost, so this post raises no message. The change stays in
    // memory until confirmar.
    cdsUnidade.FieldByName(QStringLiteral("CODAUDESP")).Clear();
    cdsUnidade.Post();
}

void TdmUnidade::Atualiza_TabUnidade_Ant(TClientDataSet& DataSet)
{
    using namespace TdmUnidade_;
    if (!AbreConexaoAnterior()) {
        Mostra_Mensagem(kSemBaseAnterior, mtInformation, {mbOK});
        return;
    }
    sqldsunidadeant.setConnection(&DM->ConexaoAnt);
    cdsunidadeant.Close();
    cdsunidadeant.Open();
    cdsunidadeant.setIndexFieldNames(QStringLiteral("CODLO"));
    if (EmEdicao(DataSet))
        DataSet.Post();

    // The rows are marked before the first edit, so posting cannot disturb the walk over the list.
    std::vector<TBookmark> linhas;
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next())
        linhas.push_back(DataSet.GetBookmark());
    static const char* const copiados[] = {"CODTCE", "CODAUDESP", "DTENVIO_TCE"};
    for (const TBookmark& b : linhas) {
        DataSet.GotoBookmark(b);
        if (!cdsunidadeant.Locate(QStringLiteral("CODLO"), DataSet.FieldByName(QStringLiteral("CODLO")).Value()))
            continue;
        const QString nome = DataSet.FieldByName(QStringLiteral("NOME")).AsString();
        // A unit renamed since then is another unit: it takes nothing.
        if (nome.compare(cdsunidadeant.FieldByName(QStringLiteral("NOME")).AsString(), Qt::CaseInsensitive) != 0)
            continue;
        DataSet.Edit();
        for (const char* c : copiados) {
            // A value already present this year wins. With CODTCE filled and DTENVIO_TCE blank,
            // last year's date is taken and the code is left alone.
            TField& para = DataSet.FieldByName(QString::fromLatin1(c));
            if (emBranco(para))
                para.setValue(cdsunidadeant.FieldByName(QString::fromLatin1(c)).Value());
        }
        DataSet.Post();
    }
    cdsunidadeant.setIndexFieldNames(QString());
    DataSet.First();
}
