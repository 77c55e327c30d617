// 5.02 FUNDOS: the municipal funds. The suite keeps no fund register: the
// records are driven by an entity of code 0, which a normal database lacks,
// so the file is "99;" alone there.
// Unlike 2023: no record 30; the date of record 20 is logged under the
// caption of record 20.
#include "generators/2022/TdmGera2022.h"

#include "core/Funcoes.h"

namespace BALANCETE_FUNDOS_2022_ {

// The checks of a record, each of an empty value.
void Falta(TModuloGerador& dm, std::initializer_list<const char*> titulos)
{
    for (const char* t : titulos)
        dm.Gravar_Log({QString::fromUtf8(t), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

// A record of empty values: its type, then the fields' formats and widths.
void Gravar_Registro(TModuloGerador& dm, const char* tipo, std::initializer_list<std::pair<const char*, int>> campos)
{
    QString linha = Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(tipo));
    for (const auto& [formato, tamanho] : campos)
        linha += Formata_Campo(QString::fromLatin1(formato), tamanho, QString());
    dm.Gravar_Linha(linha, true);
    ++dm.Contador;
}

} // namespace BALANCETE_FUNDOS_2022_

void TdmGera2022::GeraBALANCETE_FUNDOS()
{
    using namespace BALANCETE_FUNDOS_2022_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString fundos = QStringLiteral("select empresa from tabempresa where empresa = '0' ");
    Abrir_Consulta(fundos, CdsAux);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    for (CdsAux.First(); !CdsAux.Eof(); CdsAux.Next()) {
        Falta(*this, {"(10) CÓDIGO DO FUNDO", "(10) CNPJ DO FUNDO", "(10) DESCRIÇÃO DO FUNDO",
                      "(10) O FUNDO MUNICIPAL POSSUI CONTABILIDADE DESCENTRALIZADA?"});
        Gravar_Registro(*this, "10", {{"ST", 8}, {"ST", 14}, {"ST", 120}, {"ST", 1}, {"ST", 1}});
        Abrir_Consulta(fundos, CdsAux1);
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            Falta(*this, {"(11) UNIDADE ORÇAMENTÁRIA"});
            Gravar_Registro(*this, "11", {{"ST", 8}, {"ST", 8}});
        }
        Atualizar_Progresso(tela.progParcial, 1, -99, true);
    }
    Abrir_Consulta(fundos, CdsAux2);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
    for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
        Falta(*this, {"(20) CÓDIGO DO FUNDO", "(20) DATA DA EXTINÇÃO DO FUNDO"});
        Gravar_Registro(*this, "20", {{"ST", 8}, {"DS", 8}});
        Atualizar_Progresso(tela.progParcial, 1, -99, true);
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
