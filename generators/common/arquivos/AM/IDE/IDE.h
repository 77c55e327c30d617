#pragma once
// IDE of the monthly package: the identification of the submission, one line
// per client base, the city hall's CNPJ the only check, made once before the
// lines under its own caption and advice naming the run's entity.
class TModuloGerador;

namespace Escritores {
void GeraAM_IDE_CNPJ_Prefeitura(TModuloGerador& dm);
}
