-- What the 2019 files need besides the 2020 demo's rows: the judgement file
-- of 2019 also sends the adhesion 000021/21 to the consortium's minutes (a
-- reverse auction), whose judgement date, bidders' presence and waiver of
-- the appeal term its record 40 carries.
UPDATE CADLIC SET DTREAL = '2019-05-17', ART109_JULG_GAVRO = 'S', RENUN_PRAZO_RECUR_JULG_GAVRO = 'N'
WHERE PK_CADLIC = 108000;
