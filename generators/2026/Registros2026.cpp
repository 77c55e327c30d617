#include "generators/2026/Registros2026.h"

#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"

std::vector<TTabelaRegistro> Registros2026()
{
    std::vector<TTabelaRegistro> r;
    const auto junta = [&r](const std::vector<TTabelaRegistro>& arquivo) { r.insert(r.end(), arquivo.begin(), arquivo.end()); };
    junta(PARTLIC_2026_::Tabelas());
    junta(PARELIC_2026_::Tabelas());
    junta(REGADESAO_2026_::Tabelas());
    junta(DISPENSA_2026_::Tabelas());
    junta(JULGLIC_2026_::Tabelas());
    junta(HOMOLIC_2026_::Tabelas());
    junta(Escritores::Tabelas_RESPLIC());
    junta(HABLIC_2026_::Tabelas());
    junta(ABERLIC_2026_::Tabelas());
    return r;
}
