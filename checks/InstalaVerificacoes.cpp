#include "checks/InstalaVerificacoes.h"

#include "checks/TVerificacoesCadastro.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "pcasp/IPCASP.h"

namespace InstalaVerificacoes_ {

// The picker asks the checks of the main data module, made when a code is
// first marked, not at start.
class TVerificacoesFonteDM : public IVerificacoesFonte {
public:
    bool VALIDA_IDUSO_FR(const QString& c) override { return v().VALIDA_IDUSO_FR(c); }
    bool VALIDA_GRUPO_FR(const QString& c) override { return v().VALIDA_GRUPO_FR(c); }
    bool VALIDA_CODIGO_FR(const QString& c) override { return v().VALIDA_CODIGO_FR(c); }
    bool VALIDA_FONRO_FR(const QString& c) override { return v().VALIDA_FONRO_FR(c); }

private:
    static TVerificacoesCadastro& v() { return *DM->GetclVerificacoesCadastro(); }
};

} // namespace InstalaVerificacoes_

void Instala_Verificacoes_Cadastro()
{
    TDM::DefineFabricaVerificacoes([](TDM& dm) {
        // The client base's own number: a database of several bases refuses none.
        const int db = dm.CadCli ? dm.CadCli->DB() : -1;
        QString pcasp = dm.ConexaoPCASP.Params().Database();
        if (pcasp.isEmpty())
            pcasp = TDM::CaminhoBasePCASP();
        const bool planoPadrao = dm.PCASP_OBJ && dm.PCASP_OBJ->UtilizaPlanoPadrao();
        return std::make_shared<TVerificacoesCadastro>(dm.getKWIM_Empresa(), dm.Conexao.Params().Database(), pcasp,
                                                       planoPadrao, db, dm.getKWIM_Usuario());
    });
    static InstalaVerificacoes_::TVerificacoesFonteDM fonte;
    TPesquisaDados::DefineVerificacoes(&fonte);
}
