// 5.03 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11).
// Unlike 2023: record 11 has no telephone, and a person's term and
// telephone are not checked.
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/formato/TCampo.h"

namespace ORGAO_2022_ {

using namespace ResponsaveisOrgao;

void registro10(TdmGera2022& dm, const TEntidade& e)
{
    dm.Adicionar_Fornecedor_Remessa(e.codifAssessoria);
    dm.Gravar_Linha(Formata_Registro(Registro10(), e), true);
}

void registro11(TdmGera2022& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r, true);
    Verificar_Email(dm, r);
    // The supplier whose document is the CPF as the person's register holds it.
    Verificar_Cadastro(dm, r, QStringLiteral("SELECT INSMF FROM DESFOR WHERE INSMF = :CPF"), r.cpfGravado);
    dm.Gravar_Linha(Formata_Registro(Registro11_Sem_Telefone(), r), true);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("ORGAO"), QStringLiteral("10"), Registro10()),
            Descrever(QStringLiteral("ORGAO"), QStringLiteral("11"), Registro11_Sem_Telefone())};
}

} // namespace ORGAO_2022_

void TdmGera2022::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo())
        return;
    ResponsaveisOrgao::Gravar(
        *this, [this](const ResponsaveisOrgao::TEntidade& e) { ORGAO_2022_::registro10(*this, e); },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_2022_::registro11(*this, r); });
    Fechar_Arquivo();
}
