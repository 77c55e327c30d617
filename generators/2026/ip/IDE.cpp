// 4.01 IDE of the planning instruments: the entity, the years of the
// multi-year plan and the single treasury account.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace IP_IDE_ {

QString tipoDuplicado(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("EXECUTIVO");
    case 2: return QStringLiteral("LEGISLATIVO");
    default: return QStringLiteral("PREVIDENCIA");
    }
}

const char* const kOndeContaUnica = "INFORMAR EM: MÓDULO GAVRO >> CONFIGURAÇÕES >> ENTIDADES >> ABA DADOS ENTIDADE";

} // namespace IP_IDE_

void TdmGERA2026::GeraIP_IDE()
{
    using namespace IP_IDE_;
    if (!Abrir_Arquivo(QStringLiteral("4.01 - IDE - Identificação da Remessa")))
        return;
    const int primeiroAno = Primeiro_Ano_PPA(AnoAtu.toInt());

    // Executive, legislative and pension fund: one active entity of each.
    Abrir_Consulta(QStringLiteral("select A.EMPRESA, A.TIPO from TABEMPRESA A where A.TIPO in (1, 2, 8)")
                       + SQL_Da_Base(QStringLiteral("A"))
                       + QStringLiteral(" and (select count(*) from TABEMPRESA B where B.TIPO = A.TIPO "
                                        "and B.DB = A.DB and B.DATA_EXT is null) > 1 order by A.TIPO, A.EMPRESA"),
                   CdsAux1, Valores_Da_Base());
    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
        const int tipo = CdsAux1.FieldByName(QStringLiteral("TIPO")).AsInteger();
        Gravar_Log({QStringLiteral("TIPO DE ENTIDADE DUPLICADO"), QStringLiteral(" TIPO DUPLICADO: ") + tipoDuplicado(tipo),
                    QStringLiteral("CORRIGIR NO MÓDULO ORÇAMENTO > CAD. AUXILIARES > ENTIDADES"), false});
    }

    TValores valores = Valores_Da_Base();
    valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade)));
    Abrir_Consulta(QStringLiteral("select case when coalesce(A.CONTA_UNICA, 'N') = 'S' then 1 else 2 end "
                                  "as CONTA_UNICA, A.LEI_CONTA_UNICA, A.DTLEI_CONTA_UNICA from TABEMPRESA A "
                                  "where A.EMPRESA = :EMPRESA")
                       + SQL_Da_Base(QStringLiteral("A")),
                   CdsAux, valores);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString hoje = Campo_Data_Geracao();

    if (CodigoSicom.trimmed() == QLatin1String("00"))
        Gravar_Log({QStringLiteral("CÓDIGO DO ORGÃO, CONFORME CADASTRADO NO PORTAL SICOM"),
                    QStringLiteral("NÃO INFORMADO."), QStringLiteral("INFORMAR EM CONFIGURAÇÕES - ABA ENTIDADES"), false});
    if (Texto_Em_Branco(CodMunENT))
        Gravar_Log({QStringLiteral("CÓDIGO TRIBUNAL DO MUNICIPIO"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("VERIFICAR NA TELA DE GERAÇÃO DOS ARQUIVOS."), false});
    if (Texto_Em_Branco(CgcENT))
        Gravar_Log({QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"),
                    QStringLiteral("INFORMAR EM: MÓDULO ORÇAMENTO - CADASTROS AUXILIARES - ENTIDADES CONTABEIS - ABA "
                                   "DADOS DA ENTIDADE"),
                    false});

    while (!CdsAux.Eof()) {
        const QString contaUnica = CdsAux.FieldByName(QStringLiteral("CONTA_UNICA")).AsString();
        QString lei = CdsAux.FieldByName(QStringLiteral("LEI_CONTA_UNICA")).AsString();
        QString dataLei = CdsAux.FieldByName(QStringLiteral("DTLEI_CONTA_UNICA")).AsString();
        if (contaUnica == QLatin1String("1")) {
            if (Texto_Em_Branco(lei))
                Gravar_Log({QStringLiteral("INFORMAR O NÚMERO DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                            QStringLiteral("NÃO INFORMADO."), QString::fromUtf8(kOndeContaUnica), false});
            if (Texto_Em_Branco(dataLei))
                Gravar_Log({QStringLiteral("INFORMAR A DATA DA LEI QUE INSTITUIU A CONTA ÚNICA NO MUNICÍPIO"),
                            QStringLiteral("NÃO INFORMADO."), QString::fromUtf8(kOndeContaUnica), false});
        } else {
            lei.clear();
            dataLei.clear();
        }
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 5, CodMunENT) + Formata_Campo(QStringLiteral("SP"), 14, CgcENT)
                         + Formata_Campo(QStringLiteral("TF"), 2, CodigoSicom)
                         + Formata_Campo(QStringLiteral("ST"), 2, FazPrefeitura ? tipoOrgao : QString())
                         + Formata_Campo(QStringLiteral("IN"), 4, AnoAtu)
                         + Formata_Campo(QStringLiteral("IN"), 4, QString::number(primeiroAno))
                         + Formata_Campo(QStringLiteral("IN"), 4, QString::number(primeiroAno + 3))
                         + Formata_Campo(QStringLiteral("IN"), 1, QString::number(OpcaoSemestral))
                         + Formata_Campo(QStringLiteral("IN"), 1, contaUnica)
                         + Formata_Campo(QStringLiteral("ST"), 6, lei) + Formata_Campo(QStringLiteral("DS"), 8, dataLei)
                         + hoje + Formata_Campo(QStringLiteral("ST"), 20, QString()),
                     true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
