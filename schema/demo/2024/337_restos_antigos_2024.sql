-- Payment on 12/03/2024, by order 17 from the collection account, of a
-- processed commitment of an earlier year carried over as payable: the
-- rest, 2400,75, of 2117 of 2017 of the administration secretariat (school
-- supplies), source 1500000 with CO 1001, inscribed without cash in the
-- previous exercise's inscription (schema/demo/2023/338_restos_iderp_2023.sql).
INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EXTRA, EMPRESA, CODLO, BALCO, RPROC, FONRO)
VALUES (2117, 2117, 1, 'S', 1, '02.01', '321110000', 'S', '1001');
INSERT INTO DESPES (PKEMP, DB, FICHA, FK_DESDIS, NEMPG, VADEM, VAORIGINAL, DATAE, FRI, FRG, FRC, FONRO, CODLO_ANT, PRODU)
VALUES (2117, 1, 2117, 2117, 2117, 4000, 4000, '2017-08-21', '1', '500', '000', '1001', '02.01',
        'MATERIAL ESCOLAR DA REDE MUNICIPAL');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP, DTPAG, VALOR, DESCO)
VALUES (2117, 17, 1, 1, 'S', '2024-03-12', 2400.75, 0);
INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, DB, ID, EMPRESA, ORDPG, ORDPGSEQ, DTLAN, VALOR, PKEMP, NEMPG, CONTA,
                              CONTAD)
VALUES (2117, 1, 2117, 1, 2117, 17, '2024-03-12', 2400.75, 2117, 2117, 4901, 1);
