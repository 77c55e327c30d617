/*
 * Words the messages about a decree that the budget-alteration files share: two functions log them
 * at once through the module they are given, and the third returns a screen's path for its caller
 * to put into a message. None keeps anything between calls, so they can be called in any order.
 */
#include "generators/common/arquivos/AM/AOC/AvisosDecreto.h"
#include "generators/common/modulo/TModuloGerador.h"

void AvisosDecreto::Pedir_PDF(TModuloGerador& dm, const QString& numero)
{
    // The number is trimmed for this test alone; the text and the file name take it as received.
    // With number 45 and AnoAtu 2024 the name asked for is DEC_45_2024.pdf.
    if (numero.trimmed().isEmpty())
        return;
    dm.Gravar_Log({QStringLiteral("AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO"), QStringLiteral("DECRETO ") + numero,
                   QStringLiteral("ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO O DECRETO ATRAVÉS DO "
                                  "MÓDULO \"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME "
                                  "SOLICITADO PELO SICOM-MG: DEC_")
                       + numero + QLatin1Char('_') + dm.AnoAtu + QStringLiteral(".pdf"),
                   true});
}

QString AvisosDecreto::Local_Justificativa(const QString& tipo)
{
    // Types are compared as two-character text after trimming: "08 " matches, while "8" does not
    // and ends, like an empty or unlisted type, at the additional credits' screen.
    const QString t = tipo.trimmed();
    if (t == QLatin1String("05"))
        return QStringLiteral("ALTERAÇÃO ENTRE FONTES DE RECURSO > CAMPO \"OBS\"");
    if (t == QLatin1String("08"))
        return QStringLiteral("REALOCAÇÃO DE RECURSOS > TRANSPOSIÇÃO > CAMPO \"OBS\"");
    if (t == QLatin1String("09"))
        return QStringLiteral("REALOCAÇÃO DE RECURSOS > TRANSFERÊNCIA > CAMPO \"OBS\"");
    if (t == QLatin1String("10"))
        return QStringLiteral("REALOCAÇÃO DE RECURSOS > REMANEJAMENTO > CAMPO \"OBS\"");
    if (t == QLatin1String("12"))
        return QStringLiteral("ALTERAÇÃO DE ELEMENTO > CAMPO \"OBS\"");
    return QStringLiteral("CRÉDITOS ADICIONAIS (SUPLEMENTAR/ESPECIAL/EXTRAORDINÁRIO COM ORIGEM DE RECURSO) > ABA "
                          "\"OBSERVAÇÃO\"");
}

void AvisosDecreto::Verificar_Contrato_Operacao(TModuloGerador& dm, const QString& numero, bool semNumero,
                                                bool semData)
{
    const QString descricao = QStringLiteral("NÃO INFORMADO. DECRETO NRO. ") + numero;
    const QString resolver = QStringLiteral("INFORMAR EM CONTAS > DESPESA > MANUTENÇÃO DE DOTAÇÃO > CRÉDITOS ADICIONAIS "
                                            "(SUPLEMENTAR/ESPECIAL/EXTRAORDINÁRIO COM ORIGEM DE RECURSO). \r"
                                            "OBRIGATÓRIO PARA ALTERAÇÕES COM ORIGEM DE OPERAÇÃO DE CRÉDITO.");
    // The flags are tested apart, so an alteration lacking both number and date logs two errors
    // with the same description and solution.
    if (semNumero)
        dm.Gravar_Log({QStringLiteral("(14) NÚMERO DO CONTRATO DA OPERAÇÃO DE CRÉDITO"), descricao, resolver, false});
    if (semData)
        dm.Gravar_Log({QStringLiteral("(14) DATA DA ASSINATURA CONTRATO DA OPERAÇÃO DE CRÉDITO"), descricao, resolver,
                       false});
}
