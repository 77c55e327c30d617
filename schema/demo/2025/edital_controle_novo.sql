-- Demo 2025: the city hall's procurement submissions of May 2025 on the new
-- submission control, beside submission 1 (the auction's publication and
-- judgement) that the 2026 rows a year earlier give.
--
-- The consideration on the homologation of the contract's auction names that
-- process by its number of 2025 (the year's move leaves the number inside
-- the stored document as it was).
UPDATE XMLFORFILES
SET ARQUIVO = REPLACE(REPLACE(ARQUIVO, 'PROCLIC="000008/26"', 'PROCLIC="000008/25"'),
                      'TyBwcmVn428gOC8yMDI2IGZvaSBob21vbG9nYWRvIGVtIDA0LzA1LzIwMjYu',
                      'TyBwcmVn428gOC8yMDI1IGZvaSBob21vbG9nYWRvIGVtIDA0LzA1LzIwMjUu')
WHERE NOMEARQUIVO = 'GAVRO_CONSID.XML';

-- The legal opinion on the notice was given for the auction's session, as
-- the procurement module of 2025 keeps it, and signed by the contracting
-- agent.
UPDATE PARECERLIC SET FK_CADLIC_SESSAO = 2001, PARECERRESP = 'MARCOS VINÍCIUS ROCHA' WHERE PK_PARECERLIC = 2001;

-- Submission 2 of May, composed on the 26th and not yet sent: the auction's
-- homologation of the 25th (Encerramento), which in this layout carries the
-- winners' qualification, the homologated items and the legal opinion; the
-- deadline is five working days after the package's date.
INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, NUMERO, AMBIENTE, DT_REFERENCIA, PACOTE,
                                DECLARANTE_CNPJ, DECLARANTE_RAZAO, SITUACAO, PRAZO_ENVIO, OBSERVACOES, DT_INCLUSAO)
VALUES (25002, 1, 1, 2, 'PRODUCAO', '2025-05-01', 'MISC', '11.222.333/0001-81',
        'PREFEITURA MUNICIPAL DE VALE DAS ACÁCIAS', 'Digitada', '2025-05-30', 'PREGÃO 12/2025: HOMOLOGAÇÃO',
        '2025-05-26');
INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, PACOTE, FASE_PACOTE,
                                 REABERTURA_FASE, DATA_PACOTE, CADLIC_NUMLIC, CADLIC_PROCLIC, CADLIC_ANO,
                                 CADLIC_SEQUENCIAFASES_TCE, CADLIC_COMP, CADLIC_HOUVE_RETIF, PUBLICLIC_CODPUBL,
                                 PUBLICLIC_NROPUBL, PUBLICLIC_DTPUB, CADLIC_DTJULGAMENTO_TCE, CADLIC_DTHOM)
VALUES (25003, 25002, 1, 'EDITAL', 3, 'Encerramento/Pacote "HOMOLOGACAO"', 'N', '2025-05-25 00:00:00', 2001,
        '000012/25', 2025, '1 – Julgamento antes da habilitação', '3', 'N', 2001, '1', '2025-05-05', '2025-05-20',
        '2025-05-25');
