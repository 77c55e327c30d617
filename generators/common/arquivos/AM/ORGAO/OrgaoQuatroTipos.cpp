/*
 * Writes ORGAO as one record 10 per entity and record 11 lines for people responsible in four
 * roles, coded 01 to 04. The generating function opens the file, hands ResponsaveisOrgao::Gravar
 * the role table and two callbacks that format and write the lines, then closes it. The other
 * entry points expose the same field tables, roles and record 11 writer, so callers share one
 * definition.
 */
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"

#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace OrgaoQuatroTipos_ {

using namespace ResponsaveisOrgao;

// UTF-8 texts: the court's captions keep their accents.
const TTipoResponsavel kTipos[] = {
    {"GESTOR", "01", "RESPONSÁVEL GESTOR"},
    {"CONTADOR", "02", "RESPONSÁVEL CONTADOR"},
    {"CONTROLE INTERNO", "03", "RESPONSÁVEL CONTROLE INTERNO"},
    {"ORDENADOR", "04", "RESPONSÁVEL ORDENADOR"},
};

void registro10(TModuloGerador& dm, TListasRemessa& listas, const TEntidade& e)
{
    // Puts the entity's codifAssessoria on the shipment's supplier list, so record 10 also changes
    // `listas`.
    listas.Adicionar_Fornecedor_Remessa(e.codifAssessoria);
    dm.Gravar_Linha(Formata_Registro(Registro10(), e), true);
}

void registro11(TModuloGerador& dm, const TResponsavel& r)
{
    // The three checks run before the line is written, and none of their results stops it.
    Verificar_Documentos(dm, r, true);
    Verificar_Email(dm, r);
    // The supplier whose document is the CPF as the person's register holds it.
    Verificar_Cadastro(dm, r, QStringLiteral("SELECT INSMF FROM DESFOR WHERE INSMF = :CPF"), r.cpfGravado);
    dm.Gravar_Linha(Formata_Registro(Registro11_Sem_Telefone(), r), true);
}

} // namespace OrgaoQuatroTipos_

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_ORGAO_Quatro_Tipos()
{
    using namespace ResponsaveisOrgao;
    return {Descrever(QStringLiteral("ORGAO"), QStringLiteral("10"), Registro10()),
            Descrever(QStringLiteral("ORGAO"), QStringLiteral("11"), Registro11_Sem_Telefone())};
}

std::span<const ResponsaveisOrgao::TTipoResponsavel> Escritores::Tipos_AM_ORGAO_Quatro_Tipos()
{
    // The span views a static array, so it stays valid and owns nothing.
    return OrgaoQuatroTipos_::kTipos;
}

void Escritores::Registro11_AM_ORGAO_Quatro_Tipos(TModuloGerador& dm, const ResponsaveisOrgao::TResponsavel& r)
{
    // Neither opens nor closes the file; that stays with the caller.
    OrgaoQuatroTipos_::registro11(dm, r);
}

void Escritores::GeraAM_ORGAO_Quatro_Tipos(TModuloGerador& dm, TListasRemessa& listas)
{
    using namespace OrgaoQuatroTipos_;
    // If opening fails, nothing is written, `listas` stays untouched and Fechar_Arquivo is not
    // called.
    if (!dm.Abrir_Arquivo())
        return;
    ResponsaveisOrgao::Gravar(
        dm, [&](const ResponsaveisOrgao::TEntidade& e) { registro10(dm, listas, e); },
        [&](const ResponsaveisOrgao::TResponsavel& r) { registro11(dm, r); }, kTipos);
    dm.Fechar_Arquivo();
}
