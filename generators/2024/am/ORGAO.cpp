// 5.03 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11). Unlike 2025, record 11 carries the person's
// identity card and its issuer, both checked, and the advisory's supplier
// goes to the submission's persons.
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"

namespace ORGAO_ {

using namespace ResponsaveisOrgao;

void registro10(TdmGERA2024& dm, const TEntidade& e)
{
    dm.Adicionar_Fornecedor_Remessa(e.codifAssessoria);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10")) + Campos_Orgao_Fornecedor(dm, e)
                        + Campos_Versao_Assessoria(e),
                    true);
}

void registro11(TdmGERA2024& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r, true);
    Verificar_Email_Cadastro(dm, r);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("TF"), 2, r.codigo)
                        + Formata_Campo(QStringLiteral("ST"), 10, r.rg)
                        + Formata_Campo(QStringLiteral("ST"), 10, r.orgaoExp) + Campos_Responsavel(r),
                    true);
}

} // namespace ORGAO_

void TdmGERA2024::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo(QStringLiteral("5.03 ORGAO - Órgão")))
        return;
    ResponsaveisOrgao::Gravar(
        *this, [this](const ResponsaveisOrgao::TEntidade& e) { ORGAO_::registro10(*this, e); },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_::registro11(*this, r); });
    Fechar_Arquivo();
}
