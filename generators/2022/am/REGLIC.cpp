// 5.11 REGLIC: the municipal decrees that regulate procurement dated in the
// month (10) and the municipality's rules for micro and small companies (20).
// Unlike 2023: record 20 is written, once per row of the placeholder
// selection (the suite holds no source for it), with the checks of its
// blank answers; its layout has no subcontracting percentage, which 2020's
// has.
#include "generators/2022/Registros2022.h"

#include "generators/common/arquivos/AM/REGLIC/NormaMicroempresas.h"
#include "generators/common/arquivos/AM/REGLIC/REGLIC.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace REGLIC_2022_ {

const NormaMicroempresas::TTabela20& k20()
{
    static const NormaMicroempresas::TTabela20 t =
        Sem_Campo(NormaMicroempresas::Registro20(), "percentualSubContratacao");
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return NormaMicroempresas::Tabelas(k20());
}

void GeraAM_REGLIC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    if (!dm.FazPrefeitura) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    Escritores::Gravar_Decretos_Mes(dm);
    NormaMicroempresas::Gravar_Normas_Sem_Origem(dm, k20());
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace REGLIC_2022_
