#include "generators/2024/Registros2024.h"

std::vector<TTabelaRegistro> Registros2024()
{
    std::vector<TTabelaRegistro> r;
    const auto junta = [&r](const std::vector<TTabelaRegistro>& arquivo) { r.insert(r.end(), arquivo.begin(), arquivo.end()); };
    junta(PARTLIC_2024_::Tabelas());
    junta(PARELIC_2024_::Tabelas());
    junta(REGADESAO_2024_::Tabelas());
    junta(DISPENSA_2024_::Tabelas());
    junta(JULGLIC_2024_::Tabelas());
    junta(HOMOLIC_2024_::Tabelas());
    junta(RESPLIC_2024_::Tabelas());
    junta(HABLIC_2024_::Tabelas());
    junta(ABERLIC_2024_::Tabelas());
    return r;
}
