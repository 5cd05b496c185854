begin
 begin
  insert into ZELTA.LOG_ZELTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, :form, :action, :log );
  commit;
 EXCEPTION WHEN others THEN
   null;
 end;
end;