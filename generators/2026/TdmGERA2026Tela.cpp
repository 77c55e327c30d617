// The engine's answers to the window's own controls: the LRF combo and the
// test-environment box.
#include "generators/2026/TdmGERA2026.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/ini/TIniFile.h"

void TdmGERA2026::mudaComboLRF()
{
    if (!DM)
        return;
    // Read again: the inhabitants may have been filled in meanwhile.
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    if (DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsInteger() <= 0)
        Mostra_Mensagem(QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades"),
                        mtWarning, {mbOK});
}

void TdmGERA2026::ckAmbienteTesteClick(bool marcado)
{
    VbGerarEmAmbienteTeste = marcado;
    if (marcado) {
        // The court's numbers are not ours to build in: each installation sets them.
        const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        const QString secao = QStringLiteral("GERADOR_TESTE");
        const auto le = [&](const char* chave) { return ini.ReadString(secao, QString::fromLatin1(chave), QString()); };
        VsCodigoMunicioParaTeste = le("CodigoMunicipio");
        VsCnpjMunicipioParaTeste = le("CnpjMunicipio");
        VsCpfParaTeste = le("Cpf");
        VsCodOrgao1ParaTeste = le("CodOrgao1");
        VsTipoOrgao1ParaTeste = le("TipoOrgao1");
        VsCodOrgao2ParaTeste = le("CodOrgao2");
        VsTipoOrgao2ParaTeste = le("TipoOrgao2");
        VsCodUnidadeParaTeste = le("CodUnidade");
    }
    Tela_Label(QStringLiteral("MOSTRAR"), tela.lblAmbTeste, marcado);
}
