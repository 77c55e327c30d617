#include "generators/2025/Registros2025.h"

#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"

std::vector<TTabelaRegistro> Registros2025()
{
    std::vector<TTabelaRegistro> r;
    const auto junta = [&r](const std::vector<TTabelaRegistro>& arquivo) { r.insert(r.end(), arquivo.begin(), arquivo.end()); };
    junta(PARTLIC_2025_::Tabelas());
    junta(PARELIC_2025_::Tabelas());
    junta(REGADESAO_2025_::Tabelas());
    junta(DISPENSA_2025_::Tabelas());
    junta(JULGLIC_2025_::Tabelas());
    junta(HOMOLIC_2025_::Tabelas());
    junta(Escritores::Tabelas_RESPLIC());
    junta(HABLIC_2025_::Tabelas());
    junta(ABERLIC_2025_::Tabelas());
    return r;
}
