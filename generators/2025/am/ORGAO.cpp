// 5.02 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11). Unlike 2026, record 10 has neither the empty field
// after the software's supplier nor the foreign advisory's name, and a
// person's telephone is not checked.
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"

namespace ORGAO_ {

using namespace ResponsaveisOrgao;

void registro10(TdmGERA2025& dm, const TEntidade& e)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10")) + Campos_Orgao_Fornecedor(dm, e)
                        + Campos_Versao_Assessoria(e),
                    true);
}

void registro11(TdmGERA2025& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r);
    Verificar_Email_Cadastro(dm, r);
    dm.Gravar_Linha(Linha_Registro11(r), true);
}

} // namespace ORGAO_

void TdmGERA2025::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo(QStringLiteral("5.02 ORGAO - Órgão")))
        return;
    ResponsaveisOrgao::Gravar(
        *this, [this](const ResponsaveisOrgao::TEntidade& e) { ORGAO_::registro10(*this, e); },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_::registro11(*this, r); });
    Fechar_Arquivo();
}
