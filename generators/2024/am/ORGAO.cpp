// 5.03 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11). Unlike 2025, record 11 carries the person's
// identity card and its issuer after the type, both checked, and the
// advisory's supplier goes to the submission's persons.
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/formato/TCampo.h"

namespace ORGAO_2024_ {

using namespace ResponsaveisOrgao;

void registro10(TdmGERA2024& dm, const TEntidade& e)
{
    dm.Adicionar_Fornecedor_Remessa(e.codifAssessoria);
    dm.Gravar_Linha(Formata_Registro(Registro10(), e), true);
}

void registro11(TdmGERA2024& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r, true);
    Verificar_Email_Cadastro(dm, r);
    dm.Gravar_Linha(Formata_Registro(Registro11_Com_Identidade(), r), true);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("ORGAO"), QStringLiteral("10"), Registro10()),
            Descrever(QStringLiteral("ORGAO"), QStringLiteral("11"), Registro11_Com_Identidade())};
}

} // namespace ORGAO_2024_

void TdmGERA2024::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo())
        return;
    ResponsaveisOrgao::Gravar(
        *this, [this](const ResponsaveisOrgao::TEntidade& e) { ORGAO_2024_::registro10(*this, e); },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_2024_::registro11(*this, r); });
    Fechar_Arquivo();
}
