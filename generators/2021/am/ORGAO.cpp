// 4.03 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11).
// Unlike 2022: only four types of responsible person, the gestor, the
// contador, the controle interno and the ordenador; a tesoureiro or the
// budget's officer is not sent.
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/motor/TCampo.h"

namespace ORGAO_2021_ {

using namespace ResponsaveisOrgao;

// UTF-8 texts: the court's captions keep their accents.
const TTipoResponsavel kTipos[] = {
    {"GESTOR", "01", "RESPONSÁVEL GESTOR"},
    {"CONTADOR", "02", "RESPONSÁVEL CONTADOR"},
    {"CONTROLE INTERNO", "03", "RESPONSÁVEL CONTROLE INTERNO"},
    {"ORDENADOR", "04", "RESPONSÁVEL ORDENADOR"},
};

void registro10(TdmGera2021& dm, const TEntidade& e)
{
    dm.Adicionar_Fornecedor_Remessa(e.codifAssessoria);
    dm.Gravar_Linha(Formata_Registro(Registro10(), e), true);
}

void registro11(TdmGera2021& dm, const TResponsavel& r)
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

} // namespace ORGAO_2021_

void TdmGera2021::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo())
        return;
    ResponsaveisOrgao::Gravar(
        *this, [this](const ResponsaveisOrgao::TEntidade& e) { ORGAO_2021_::registro10(*this, e); },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_2021_::registro11(*this, r); },
        ORGAO_2021_::kTipos);
    Fechar_Arquivo();
}
