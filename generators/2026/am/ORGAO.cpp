// 5.02 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11).
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"

namespace ORGAO_ {

using namespace ResponsaveisOrgao;

// The entity: an empty field after the software's supplier, the foreign
// advisory's name last.
void registro10(TdmGERA2026& dm, const TEntidade& e)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10")) + Campos_Orgao_Fornecedor(dm, e)
                        + Formata_Campo(QStringLiteral("ST"), 120, QString()) + Campos_Versao_Assessoria(e)
                        + Formata_Campo(QStringLiteral("ST"), 120, e.nomeAssessoriaEstrangeiro),
                    true);
}

// A responsible person: a telephone is required too.
void registro11(TdmGERA2026& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r);
    if (r.fone.isEmpty())
        dm.Gravar_Log(
            {QStringLiteral("TELEFONE DO ") + r.legenda, QStringLiteral("NÃO INFORMADO."), r.resolver, false});
    Verificar_Email_Cadastro(dm, r);
    dm.Gravar_Linha(Linha_Registro11(r), true);
}

} // namespace ORGAO_

void TdmGERA2026::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo(QStringLiteral("5.02 ORGAO - Órgão")))
        return;
    ResponsaveisOrgao::Gravar(
        *this, [this](const ResponsaveisOrgao::TEntidade& e) { ORGAO_::registro10(*this, e); },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_::registro11(*this, r); });
    Fechar_Arquivo();
}
