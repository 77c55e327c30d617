// 5.02 PESSOA: the monthly package's persons, over the walk the years share;
// a foreign person is one marked so and goes with its own document, and a
// person without a name is a warning of this year's own.
// Unlike 2025: 2025's monthly package sends no PESSOA (its suppliers go to
// the basic registration).
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"

namespace PESSOA_2024_ {

// The court refuses a person without a name; it is sent as it is.
void Verificar_Nome(TModuloGerador& dm, const QString& codif, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) NOME DA PESSOA"), QStringLiteral("NÃO INFORMADO. FORNECEDOR: ") + codif,
                       QStringLiteral("INFORMAR EM: CONTAS/COMPRAS >> CADASTRO DE FORNECEDORES"), true});
}

} // namespace PESSOA_2024_

void TdmGERA2024::GeraAM_PESSOA()
{
    Escritores::GeraAM_PESSOA(*this, listaFornRemessa,
                              Escritores::SQL_Pessoas_Do_Mes(Escritores::TPessoasDoMes::EstrangeiroMarcado),
                              &PESSOA_2024_::Verificar_Nome);
}
