// 5.02 FUNDOS: the municipal funds. The suite keeps no fund register: the
// records are driven by an entity of code 0, which a normal database lacks,
// so the file is "99;" alone there.
// Unlike 2024: where such an entity exists, each of its rows writes the
// records 10, 11, 20 and 30 with empty values, every empty value logged
// as an error (the date of record 20 under the caption of record 30).
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"

namespace BALANCETE_FUNDOS_2023_ {

// The checks of a record, each of an empty value.
void Falta(TModuloGerador& dm, std::initializer_list<const char*> titulos)
{
    for (const char* t : titulos)
        dm.Gravar_Log({QString::fromUtf8(t), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

void Linha(TModuloGerador& dm, const QString& linha)
{
    dm.Gravar_Linha(linha, true);
}

} // namespace BALANCETE_FUNDOS_2023_

void TdmGera2023::GeraBALANCETE_FUNDOS()
{
    using namespace BALANCETE_FUNDOS_2023_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString fundos = QStringLiteral("select empresa from tabempresa where empresa = '0' ");
    Abrir_Consulta(fundos, CdsAux);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString vazio;
    for (CdsAux.First(); !CdsAux.Eof(); CdsAux.Next()) {
        Falta(*this, {"(10) CÓDIGO DO FUNDO", "(10) CNPJ DO FUNDO", "(10) DESCRIÇÃO DO FUNDO",
                      "(10) O FUNDO MUNICIPAL POSSUI CONTABILIDADE DESCENTRALIZADA?"});
        Linha(*this, Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                         + Formata_Campo(QStringLiteral("ST"), 8, vazio) + Formata_Campo(QStringLiteral("ST"), 14, vazio)
                         + Formata_Campo(QStringLiteral("ST"), 120, vazio) + Formata_Campo(QStringLiteral("ST"), 1, vazio)
                         + Formata_Campo(QStringLiteral("ST"), 1, vazio));
        Abrir_Consulta(fundos, CdsAux1);
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            Falta(*this, {"(11) UNIDADE ORÇAMENTÁRIA"});
            Linha(*this, Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                             + Formata_Campo(QStringLiteral("ST"), 8, vazio)
                             + Formata_Campo(QStringLiteral("ST"), 8, vazio));
            ++Contador;
        }
        Atualizar_Progresso(tela.progParcial, 1, -99, true);
        ++Contador;
    }
    Abrir_Consulta(fundos, CdsAux1);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
        Falta(*this, {"(20) CÓDIGO DO FUNDO", "(30) DATA DA EXTINÇÃO DO FUNDO"});
        Linha(*this, Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                         + Formata_Campo(QStringLiteral("ST"), 8, vazio) + Formata_Campo(QStringLiteral("DS"), 8, vazio));
        Atualizar_Progresso(tela.progParcial, 1, -99, true);
        ++Contador;
    }
    Abrir_Consulta(fundos, CdsAux1);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
        Falta(*this, {"(30) CÓDIGO DO FUNDO", "(30) CÓDIGO DA UNIDADE/SUBUNIDADE DO FUNDO"});
        Linha(*this, Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                         + Formata_Campo(QStringLiteral("ST"), 8, vazio) + Formata_Campo(QStringLiteral("ST"), 8, vazio));
        Atualizar_Progresso(tela.progParcial, 1, -99, true);
        ++Contador;
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
