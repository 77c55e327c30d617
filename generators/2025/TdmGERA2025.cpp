#include "generators/2025/TdmGERA2025.h"

#include "core/TDM.h"
#include "generators/2025/Perfil2025.h"

TdmGERA2025::TdmGERA2025() : TModuloGerador(Perfil2025()) {}

TdmGERA2025::~TdmGERA2025() = default;

QString TdmGERA2025::PegaTipoOrgao(int tipo)
{
    return TModuloGerador::PegaTipoOrgao(tipo, Perfil2025().tipoOrgao);
}

void TdmGERA2025::iniciaForm()
{
    Delimitador = QStringLiteral(";");
    if (!DM)
        return;
    DM->Delimitador = QStringLiteral(";");
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    AnoAtu = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString();
}

void TdmGERA2025::Preparar_Base()
{
    TPreparacaoInteira inteira;
    Preparar_Base_Certidoes();
    Preparar_Base_Entidade();
    inteira.Gravar();
    CdsAux.Close();
}
