#include "annexes/TdmAnexos.h"

#include "platform/base/Exception.h"

namespace TdmAnexos_ {

[[noreturn]] void indisponivel()
{
    throw Exception(QStringLiteral("Funcionalidade ainda não disponível neste módulo."));
}

} // namespace TdmAnexos_

TdmAnexos::TdmAnexos() = default;
TdmAnexos::~TdmAnexos() = default;

void TdmAnexos::imprime_Anexo2() { TdmAnexos_::indisponivel(); }
void TdmAnexos::imprime_Anexo3() { TdmAnexos_::indisponivel(); }
void TdmAnexos::imprime_Anexo4() { TdmAnexos_::indisponivel(); }
void TdmAnexos::imprime_Anexo5() { TdmAnexos_::indisponivel(); }
void TdmAnexos::imprime_Anexo6() { TdmAnexos_::indisponivel(); }
void TdmAnexos::imprime_Anexo7() { TdmAnexos_::indisponivel(); }
void TdmAnexos::imprime_Anexo8() { TdmAnexos_::indisponivel(); }
