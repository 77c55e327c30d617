// 5.02 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11).
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2026/TdmGERA2026.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/VersaoPrograma.h"

namespace ORGAO_ {

struct TipoResponsavel {
    const char* tipo;
    const char* codigo;
    const char* legenda;
};

// UTF-8 texts: the court's captions keep their accents.
const TipoResponsavel kTipos[] = {
    {"GESTOR", "01", "RESPONSÁVEL GESTOR"},
    {"CONTADOR", "02", "RESPONSÁVEL CONTADOR"},
    {"CONTROLE INTERNO", "03", "RESPONSÁVEL CONTROLE INTERNO"},
    {"ORDENADOR", "04", "RESPONSÁVEL ORDENADOR"},
    {"TESOUREIRO", "05", "TESOUREIRO"},
    {"RESP. ORÇAMENTO MUNIC.", "06", "RESP. ORÇAMENTO MUNIC."},
};

const TipoResponsavel* tipoDe(const QString& tipo)
{
    for (const TipoResponsavel& t : kTipos)
        if (tipo == QString::fromUtf8(t.tipo))
            return &t;
    return nullptr;
}

QString ddmmaaaa(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyyyy"));
}

// The entity: the current row of CdsAux, with the software's supplier and
// version.
void registro10(TdmGERA2026& dm, const QString& cnpjSoftware, const QString& versao)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString nome = cds.FieldByName(QStringLiteral("NOME")).AsString();
    const QString assessoria = cds.FieldByName(QStringLiteral("ASSESSORIA_CONTABIL")).AsString();
    const bool temAssessoria = assessoria.trimmed() == QLatin1String("1");
    const QString tpDoc = temAssessoria ? cds.FieldByName(QStringLiteral("TPDOCASSESSORIA")).AsString() : QString();
    const QString nroDoc = temAssessoria
                               ? Somente_Numeros(cds.FieldByName(QStringLiteral("NRODOCASSESSORIA")).AsString())
                               : QString();
    const QString conserto =
        QStringLiteral("INFORMAR EM CONFIGURAÇÕES - ENTIDADES - ABA DADOS DA ENTIDADE. ENTIDADE:  ") + nome;
    if (assessoria.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("ASSESSORIA CONTÁBIL"), naoInformado, conserto, false});
    if (temAssessoria) {
        if (tpDoc.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO DA ASSESSORIA CONTÁBIL"), naoInformado, conserto, false});
        if (nroDoc.isEmpty())
            dm.Gravar_Log({QStringLiteral("NÚMERO DO DOCUMENTO DA ASSESSORIA CONTÁBIL"), naoInformado, conserto, false});
    }
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.tipoOrgao)
                        + Formata_Campo(QStringLiteral("ST"), 14,
                                        Somente_Numeros(cds.FieldByName(QStringLiteral("CGC")).AsString()))
                        + Formata_Campo(QStringLiteral("TF"), 1, QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("ST"), 14, cnpjSoftware)
                        + Formata_Campo(QStringLiteral("ST"), 120, QString())
                        + Formata_Campo(QStringLiteral("ST"), 50, versao)
                        + Formata_Campo(QStringLiteral("ST"), 1, assessoria)
                        + Formata_Campo(QStringLiteral("ST"), 1, tpDoc)
                        + Formata_Campo(QStringLiteral("ST"), 14, nroDoc)
                        + Formata_Campo(QStringLiteral("ST"), 120,
                                        cds.FieldByName(QStringLiteral("NOMEASSESSORIAESTRANGEIRO")).AsString()),
                    true);
}

// A responsible person of type `t`: the current row of CdsAux2, the term
// cut to the month.
void registro11(TdmGERA2026& dm, const TipoResponsavel& t, const QDate& inicioMes, const QDate& fimMes,
                const QString& consertoResp)
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString tipo = QString::fromUtf8(t.tipo);
    const QString legenda = QString::fromUtf8(t.legenda);
    const bool contador = tipo == QLatin1String("CONTADOR");
    const bool comCargo = tipo == QLatin1String("ORDENADOR") || tipo == QLatin1String("TESOUREIRO")
                          || tipo == QString::fromUtf8(kTipos[5].tipo);
    const QString cpfGravado = cds.FieldByName(QStringLiteral("CPF")).AsString();
    const QString cpf = Somente_Numeros(cpfGravado);
    const QString crc = cds.FieldByName(QStringLiteral("CRC")).AsString();
    const QString ufCrc = cds.FieldByName(QStringLiteral("UF_CRC")).AsString();
    const QString cargo = cds.FieldByName(QStringLiteral("CARGO")).AsString();
    const QString email = cds.FieldByName(QStringLiteral("EMAIL")).AsString();
    const QString fone = Somente_Numeros(cds.FieldByName(QStringLiteral("DDDFONE")).AsString()
                                         + cds.FieldByName(QStringLiteral("FONE")).AsString());
    QDate inicio = inicioMes;
    const QDate dataInicio = cds.FieldByName(QStringLiteral("DATA_INICIO")).AsDate();
    if (dataInicio.isValid() && dataInicio > inicio)
        inicio = dataInicio;
    QDate fim = fimMes;
    const QDate dataFim = cds.FieldByName(QStringLiteral("DATA_FIM")).AsDate();
    if (dataFim.isValid() && dataFim < fim)
        fim = dataFim;

    if (contador && crc.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("CRC DO ") + legenda, naoInformado, consertoResp, false});
    if (contador && ufCrc.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("UF DO CRC DO ") + legenda, naoInformado, consertoResp, false});
    if (comCargo && cargo.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("CARGO DO ") + legenda, naoInformado, consertoResp, false});
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF DO ") + legenda, naoInformado, consertoResp, false});
    if (fone.isEmpty())
        dm.Gravar_Log({QStringLiteral("TELEFONE DO ") + legenda, naoInformado, consertoResp, false});
    if (email.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("EMAIL DO ") + legenda, naoInformado, consertoResp, false});
    dm.sqlBusca.Close();
    dm.sqlBusca.setSQL(QStringLiteral("SELECT INSMF FROM DESFOR WHERE audesp_numero = :CPF "));
    dm.sqlBusca.ParamByName(QStringLiteral("CPF")).setValue(Variant(cpf));
    dm.sqlBusca.Open();
    const bool cadastrado = !dm.sqlBusca.Eof();
    dm.sqlBusca.Close();
    if (!cadastrado)
        dm.Gravar_Log({QStringLiteral("CPF do Responsável: ") + cpfGravado, QStringLiteral("CADASTRAR NO SISTEMA"),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CAD. FORNECEDOR "), false});

    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(t.codigo))
                        + Formata_Campo(QStringLiteral("ST"), 11, cpf)
                        + Formata_Campo(QStringLiteral("ST"), 11, contador ? crc.left(11) : QString())
                        + Formata_Campo(QStringLiteral("ST"), 2, contador ? ufCrc : QString())
                        + Formata_Campo(QStringLiteral("ST"), 50, comCargo ? cargo : QString())
                        + Formata_Campo(QStringLiteral("ST"), 8, ddmmaaaa(inicio))
                        + Formata_Campo(QStringLiteral("ST"), 8, ddmmaaaa(fim))
                        + Formata_Campo(QStringLiteral("ST"), 50, email.left(50))
                        + Formata_Campo(QStringLiteral("ST"), 11, fone.size() < 11 ? Completa_Zeros(fone, 11) : fone),
                    true);
}

} // namespace ORGAO_

void TdmGERA2026::GeraAM_ORGAO()
{
    using namespace ORGAO_;
    if (!Abrir_Arquivo(QStringLiteral("5.02 ORGAO - Órgão")))
        return;
    Abrir_Consulta(QStringLiteral("SELECT te.EMPRESA, te.NOME, te.CGC, te.ASSESSORIA_CONTABIL, "
                                  "CASE f.codtip WHEN '01' THEN '2' WHEN '02' THEN '1' WHEN '03' THEN '3' END "
                                  "AS tpDocAssessoria, "
                                  "CASE f.codtip WHEN '01' THEN f.INSMF WHEN '02' THEN f.INSMF "
                                  "WHEN '03' THEN CAST(f.CODIF AS VARCHAR(18)) END AS nroDocAssessoria, "
                                  "CASE f.codtip WHEN '03' THEN f.NOME END AS nomeAssessoriaEstrangeiro "
                                  "FROM TABEMPRESA te "
                                  "LEFT JOIN DESFOR f ON f.codif = te.codif_assess_contabil AND f.db = te.db "
                                  "WHERE te.EMPRESA = :EMPRESA")
                       + SQL_Da_Base(QStringLiteral("te")),
                   CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString cnpjSoftware = CNPJ_Fornecedor_Software();
    const QString versao = VersaoPrograma();
    const int mes = mesAtu.toInt();
    const int ano = AnoAtu.toInt();
    const QDate inicioMes(ano, mes, 1);
    const QDate fimMes(ano, mes, ::Ultimo_Dia_Mes(mes, ano));
    while (!CdsAux.Eof()) {
        const QString empresa = CdsAux.FieldByName(QStringLiteral("EMPRESA")).AsString();
        const QString nome = CdsAux.FieldByName(QStringLiteral("NOME")).AsString();
        registro10(*this, cnpjSoftware, versao);

        TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CdsAux.FieldByName(QStringLiteral("EMPRESA")).AsInteger()))},
                         {QStringLiteral("MES"), Variant(qint64(mes))},
                         {QStringLiteral("ANO"), Variant(qint64(ano))}};
        for (int i = 0; i < 6; ++i)
            valores.emplace_back(QStringLiteral("TIPO%1").arg(i + 1), Variant(QString::fromUtf8(kTipos[i].tipo)));
        Abrir_Consulta(QStringLiteral("SELECT DISTINCT r.TIPO_RELAT, r.CPF, r.CRC, r.UF_CRC, r.CARGO, r.DATA_INICIO, "
                                      "r.DATA_FIM, r.EMAIL, r.DDDFONE, r.FONE "
                                      "FROM RESPONSAVEIS r "
                                      "WHERE r.EMPRESA = :EMPRESA "
                                      "AND r.TIPO_RELAT IN (:TIPO2, :TIPO1, :TIPO4, :TIPO3, :TIPO5, :TIPO6) "
                                      "AND ((EXTRACT(MONTH FROM r.DATA_INICIO) <= :MES "
                                      "AND EXTRACT(YEAR FROM r.DATA_INICIO) = :ANO) "
                                      "OR EXTRACT(YEAR FROM r.DATA_INICIO) < :ANO) "
                                      "AND ((EXTRACT(MONTH FROM r.DATA_FIM) >= :MES "
                                      "AND EXTRACT(YEAR FROM r.DATA_FIM) = :ANO) "
                                      "OR EXTRACT(YEAR FROM r.DATA_FIM) > :ANO)")
                           + SQL_Da_Base(QStringLiteral("r")),
                       CdsAux2, valores);
        const bool nenhum = CdsAux2.Eof();
        bool temContador = false, temControle = false, temGestor = false;
        const QString consertoResp = QStringLiteral("INFORMAR EM CONFIGURAÇÕES - RESPONSÁVEIS. ENTIDADE:  ") + nome;
        for (; !CdsAux2.Eof(); CdsAux2.Next()) {
            const QString tipo = CdsAux2.FieldByName(QStringLiteral("TIPO_RELAT")).AsString();
            const TipoResponsavel* t = tipoDe(tipo);
            if (!t)
                continue;
            temContador |= tipo == QLatin1String("CONTADOR");
            temControle |= tipo == QLatin1String("CONTROLE INTERNO");
            temGestor |= tipo == QLatin1String("GESTOR");
            registro11(*this, *t, inicioMes, fimMes, consertoResp);
        }
        const QString consertoSicom = QStringLiteral("SICOM > Configurações > Responsáveis");
        if (nenhum) {
            Gravar_Log({QStringLiteral("Responsáveis"),
                        QStringLiteral("Nenhum Responsável foi cadastrado com vigência no mês ") + mesAtu
                            + QStringLiteral(". Empresa: ") + empresa,
                        consertoSicom, false});
        } else {
            const QString naoCadastrado = QStringLiteral("NÃO FOI CADASTRADO. Empresa: ") + empresa;
            if (!temContador)
                Gravar_Log({QStringLiteral("RESPONSÁVEL CONTADOR"), naoCadastrado, consertoSicom, false});
            if (!temControle)
                Gravar_Log({QStringLiteral("RESPONSÁVEL CONTROLE INTERNO"), naoCadastrado, consertoSicom, false});
            if (!temGestor)
                Gravar_Log({QStringLiteral("RESPONSÁVEL GESTOR"), naoCadastrado, consertoSicom, false});
        }
        CdsAux2.Close();
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
