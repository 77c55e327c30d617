#include "registrations/GravacaoCadastro.h"

#include "platform/base/Exception.h"

bool EmEdicao(const TDataSet& ds)
{
    return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert;
}

QString TextoDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

void DesfazTransacao(TFDConnection& conexao)
{
    if (!conexao.InTransaction())
        return;
    try {
        conexao.Rollback();
    } catch (const std::exception&) {
        // The error that stopped the work is the one to report.
    }
}

bool AplicaNumaTransacao(TFDConnection& conexao, const std::vector<TClientDataSet*>& dados, int& recusados,
                         const std::function<void()>& aoAbrir, const std::function<void()>& antesDeConfirmar)
{
    try {
        if (!conexao.InTransaction())
            conexao.StartTransaction();
        if (aoAbrir)
            aoAbrir();
        int erros = 0;
        for (TClientDataSet* ds : dados)
            if (ds->ChangeCount() > 0)
                erros += ds->ApplyUpdates(-1);
        recusados = erros;
        if (erros > 0) {
            conexao.Rollback();
            return false;
        }
        if (antesDeConfirmar)
            antesDeConfirmar();
        conexao.Commit();
    } catch (const std::exception&) {
        DesfazTransacao(conexao);
        throw;
    }
    return true;
}
