#pragma once
// The demo's measurement documents put into the attachment database the way
// the suite's works register puts them: in the root folder of the works'
// record (made on first use), the measurement then pointing at the files.
// Used by gavro_demo_anexos for scripts/demo and by the tests that run the
// demo's works package. Needs DM and the store's classes registered.
#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/IKXFileManager.h"
#include "generators/2026/TdmGERA2026.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"

#include <QString>

namespace AnexosDemo {

struct TDocumentos {
    qint64 fotos = 0;
    qint64 boletim = 0;
};

// The session scripts/demo hands over (the demo user, who may open the
// store) and the store's classes registered.
inline void Sessao_Demo()
{
    TDM::TSessao sessao;
    sessao.Codigo = QStringLiteral("1");
    sessao.Login = QStringLiteral("CONTADOR");
    DM->setSessao(sessao);
    Registra_Classes_KXFileManager();
}

// Stores the photo report (PDF) and the bulletin (XLSX) of measurement
// `medicao` and writes their ids into its ID_ARQUIVO_TCE_PDF and _XLSX.
inline TDocumentos Anexa_Medicao(qint64 medicao, const QString& fotos, const QString& boletim)
{
    if (!DM)
        throw Exception(QStringLiteral("Conexão com o banco de dados do sistema não foi iniciada."));
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT FK_CADOBRA, NUMOBRA FROM CADOBRAMEDICAO WHERE PK_CADOBRAMEDICAO = :MEDICAO"));
    q.ParamByName(QStringLiteral("MEDICAO")).setAsLargeInt(medicao);
    q.Open();
    if (q.IsEmpty())
        throw Exception(QStringLiteral("Medição %1 não encontrada.").arg(medicao));
    const qint64 obra = q.FieldByName(QStringLiteral("FK_CADOBRA")).AsLargeInt();
    const int numero = q.FieldByName(QStringLiteral("NUMOBRA")).AsInteger();
    q.Close();

    // The folder and the record key the works package looks the works up by.
    QString pasta;
    TdmGERA2026().Nome_Pasta_Anexos_Obra(numero, pasta, obra);
    const std::shared_ptr<IKXFileManager> anexos =
        Cria_KXFileManager(QStringLiteral("CADOBRA"), QStringLiteral("ID_ANEXOS"), pasta, true,
                           {QStringLiteral("NUMERO = ") + QString::number(obra)});
    TDocumentos r;
    r.fotos = anexos->AddArquivo(fotos, false, 0);
    r.boletim = anexos->AddArquivo(boletim, false, 0);
    DM->Conexao.ExecSQL(QStringLiteral("UPDATE CADOBRAMEDICAO SET ID_ARQUIVO_TCE_PDF = :PDF, ID_ARQUIVO_TCE_XLSX = :XLSX "
                                       "WHERE PK_CADOBRAMEDICAO = :MEDICAO"),
                        {Variant(r.fotos), Variant(r.boletim), Variant(medicao)});
    return r;
}

} // namespace AnexosDemo
