// 5.03 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11), the records of 2024.
// Unlike 2024: a person's start and end of term and telephone are checked
// too, and the person's registration is found by its CPF as typed in the
// supplier's document.
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/formato/TCampo.h"

namespace ORGAO_2023_ {

using namespace ResponsaveisOrgao;

void registro10(TdmGera2023& dm, const TEntidade& e)
{
    dm.Adicionar_Fornecedor_Remessa(e.codifAssessoria);
    dm.Gravar_Linha(Formata_Registro(Registro10(), e), true);
}

void registro11(TdmGera2023& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r, true);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    if (Valores::dataInicio(r).isEmpty())
        dm.Gravar_Log({QStringLiteral("INÍCIO DO MANDATO DO ") + r.legenda, naoInformado, r.resolver, false});
    if (Valores::dataFim(r).isEmpty())
        dm.Gravar_Log({QStringLiteral("FIM DO MANDATO DO ") + r.legenda, naoInformado, r.resolver, false});
    // The digits typed: the zeros that fill the field are no telephone.
    if (r.fone.isEmpty())
        dm.Gravar_Log({QStringLiteral("TELEFONE DO ") + r.legenda, naoInformado, r.resolver, false});
    Verificar_Email(dm, r);
    // The supplier whose document is the CPF as the person's register holds it.
    Verificar_Cadastro(dm, r, QStringLiteral("SELECT INSMF FROM DESFOR WHERE INSMF = :CPF"), r.cpfGravado);
    dm.Gravar_Linha(Formata_Registro(Registro11_Com_Identidade(), r), true);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("ORGAO"), QStringLiteral("10"), Registro10()),
            Descrever(QStringLiteral("ORGAO"), QStringLiteral("11"), Registro11_Com_Identidade())};
}

} // namespace ORGAO_2023_

void TdmGera2023::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo())
        return;
    ResponsaveisOrgao::Gravar(
        *this, [this](const ResponsaveisOrgao::TEntidade& e) { ORGAO_2023_::registro10(*this, e); },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_2023_::registro11(*this, r); });
    Fechar_Arquivo();
}
