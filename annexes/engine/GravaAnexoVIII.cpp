#include "annexes/engine/GravaAnexoVIII.h"

#include "core/FuncoesBD.h"
#include "core/FuncoesMensagens.h"

bool gravaAnexoVIII(const QString& usuario, const QString& chave, const Decimal& valor)
{
    bool ok = false;
    const int numero = usuario.trimmed().toInt(&ok);
    if (!ok)
        return false;
    if (Grava_IniDB(numero, QStringLiteral("GAVROPARAM.ini"), QStringLiteral("ANEXO8"), chave,
                    valor.rescaled(2, RoundingMode::HalfAwayFromZero).toString(QLatin1Char(','))))
        return true;
    Mensagem_OK(QString::fromUtf8("Não foi possível gravar o valor de %1 do Anexo VIII; o próximo exercício o lerá "
                                  "como 0.")
                    .arg(chave),
                mtWarning);
    return false;
}
