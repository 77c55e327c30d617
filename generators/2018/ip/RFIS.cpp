// 4.12 RFIS: the fiscal risks of the budget-guidelines law that have an
// amount (record 10), each followed by the measure planned against it
// (record 11); "99;" when no risk with an amount has a kind.
// Unlike 2019: a risk's kind is the first of the court's kinds whose text
// its description holds as written (same case, same accents); a risk of no
// kind is not sent and takes no number, and is logged, so that it is not
// lost without a word.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace IP_RFIS_2018_ {

QString Tipo(const QString& descricao)
{
    for (const auto& [texto, tipo] : RFIS::Tipos_Do_Anexo())
        if (descricao.contains(texto, Qt::CaseSensitive))
            return tipo;
    return QString();
}

void GeraIP_RFIS(TModuloGerador& dm)
{
    if (!RFIS::Abrir_Riscos(dm, RFIS::SQL_Riscos_Com_Valor()))
        return;
    int numero = 0;
    while (!dm.CdsAux.Eof()) {
        const QString risco = dm.CdsAux.FieldByName(QStringLiteral("DESC1")).AsString();
        const QString tipo = Tipo(risco);
        if (tipo.isEmpty()) {
            dm.Gravar_Log({.campo = QStringLiteral("(10) TIPO DO RISCO FISCAL"),
                           .descricao =
                               QStringLiteral("NÃO IDENTIFICADO NA DESCRIÇÃO \"%1\": O RISCO NÃO FOI ENVIADO.")
                                   .arg(risco.left(50).trimmed()),
                           .resolver = QStringLiteral("INFORMAR EM PPA/LDO > LDO > DIGITAÇÃO DA LDO > ABA RISCOS "
                                                      "A DESCRIÇÃO COM O TEXTO DE UM DOS TIPOS DE RISCO DO TRIBUNAL "
                                                      "(EX.: \"Demandas Judiciais\", \"Outros Riscos Fiscais\")."),
                           .advertencia = false});
        } else {
            const QString sequencia = QString::number(++numero);
            RFIS::Registro10(dm, sequencia, tipo, risco, dm.CdsAux.FieldByName(QStringLiteral("VANO1")).AsFloat());
            RFIS::Registro11(dm, sequencia, dm.CdsAux.FieldByName(QStringLiteral("DESC2")).AsString().left(50),
                             dm.CdsAux.FieldByName(QStringLiteral("VANO2")).AsFloat());
        }
        dm.Proximo_Registro();
    }
    // Risks of no kind send none: still a file the court reads.
    if (numero == 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IP_RFIS_2018_
