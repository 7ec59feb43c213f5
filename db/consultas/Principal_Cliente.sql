-- Janela principal: barra de status
select clnt1,mexer from cadcli;
