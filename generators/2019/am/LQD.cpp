// 4.28 LQD: the month's liquidations (10), their funding source (11) and
// the competence of personnel expenses of elements 91 and 92 (12), through
// the shared walk, in the fields 2020 sends.
// Unlike 2020: under RESP_LIQ "N" the first officer of the unit over the
// liquidation's date signs it, not the last; an empty CPF is also told as no
// natural person's.
#include "generators/2019/Registros2019.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

namespace LQD_2019_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return {::Descrever(QStringLiteral("LQD"), QStringLiteral("10"), Escritores::Registro10_LQD_Ficha()),
            ::Descrever(QStringLiteral("LQD"), QStringLiteral("11"), Escritores::Registro11_LQD_Chave())};
}

void GeraAM_LQD(TModuloGerador& dm)
{
    Escritores::GeraAM_LQD_Ano(dm, {.pessoaFisica = true,
                                    .registro10 = &Escritores::Registro10_LQD_Ficha(),
                                    .registro11 = &Escritores::Registro11_LQD_Chave(),
                                    .codigoPorChave = true,
                                    .ordemPorNumero = true,
                                    .liquidante = [](const QStringList& cpfs) { return cpfs.first(); }});
}

} // namespace LQD_2019_
