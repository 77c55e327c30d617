// See FonteDetalhe.h.
#include "generators/common/arquivos/AM/FonteDetalhe.h"
#include "generators/common/modulo/TModuloGerador.h"

// Builds one log entry and writes no record line. The record goes in parentheses, so `registro`
// "20" gives the label "(20) FONTE DE RECURSOS DO DETALHAMENTO DA CONTA"; `contas` goes into the
// text as it comes.
void FonteDetalhe::Avisar_Em_Branco(TModuloGerador& dm, const QString& registro, const QString& contas)
{
    dm.Gravar_Log({QLatin1Char('(') + registro + QStringLiteral(") FONTE DE RECURSOS DO DETALHAMENTO DA CONTA"),
                   QStringLiteral("NÃO INFORMADO. CONTA: ") + contas,
                   QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CONTA CORRENTES - MANUTENÇÃO - DETALHAMENTO DA CONTA: A "
                                  "FONTE DE RECURSOS DE CADA DETALHAMENTO."),
                   true});
}
