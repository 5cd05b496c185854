// TF_eDoc: the expedition file of each invoice whose client takes it by e-mail, written in the
// client's layout by the manifests' expedition-file writer and queued as a notice to each of
// the client's billing addresses with the file attached.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "manifests/integrations/U_RomaneioArquivoExpedicao.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

namespace fs = std::filesystem;

constexpr auto Campo = edoc::CampoAparado;

std::string Numero(double valor) {
  return std::to_string(static_cast<long long>(valor));
}

// The columns the invoice data view offers, in upper case.
std::set<std::string> ColunasDaVisaoNota() {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT * FROM ZELTA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC WHERE 1 = 0");
  q.Open();
  std::set<std::string> nomes;
  for (int i = 0; i < q.FieldCount(); ++i)
    nomes.insert(rtl::UpperCase(q.Fields().Fields(i)->FieldName()));
  return nomes;
}

}  // namespace

void TF_eDoc::enviarLayoutExpedicaoEmail(data::TQuery* selecao) {
  FcontrolaExibicaoMSGExpedicao = 0;
  bool configurando = true;
  data::TQuery cliente(&Database1());
  cliente.SetSQLText(
      "SELECT C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC, L.ATIVO, L.EXPEDICAO,\n"
      "       NF.ID_ENTIDADE_DESTINATARIO, NF.NUMERO_DOCUMENTO, NF.CODIGO_EMPRESA, E.NOME\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "  LEFT JOIN ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC L\n"
      "    ON L.ID_LAYOUT_ARQUIVO_EXP_REC = C.ID_LAYOUT_ARQUIVO_EXP_REC\n"
      " WHERE NF.ID_NOTA_FISCAL = :NOTA");
  data::TQuery campos(&Database1());
  campos.SetSQLText(
      "SELECT D.CAMPO, D.DESCRICAO, V.FORMATO, V.ORDEM FROM ZELTA_VEN.V_ARQUIVO_EXPEDICAO V\n"
      "  JOIN ZELTA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D\n"
      "    ON D.ID_EXP_EXPEDICAO_CAMPOS = V.ID_EXP_EXPEDICAO_CAMPOS\n"
      " WHERE V.ID_LAYOUT_ARQUIVO_EXP_REC = :LAYOUT ORDER BY V.ORDEM");
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    if (Campo(*selecao, "SITUACAO") != "A") continue;
    cliente.Close();
    cliente.ParamByName("NOTA")->SetValue(selecao->FieldByName("ID_NOTA_FISCAL")->Value());
    cliente.Open();
    if (cliente.IsEmpty() || Campo(cliente, "ID_LAYOUT_ARQUIVO_EXP_REC").empty()) continue;
    const std::string layout = Campo(cliente, "ID_LAYOUT_ARQUIVO_EXP_REC");
    const std::string inicio = "Arquivo Expedição não enviado porque o Layout " + layout +
                               " parametrizado nas Preferências do Cliente " +
                               Campo(cliente, "ID_ENTIDADE_DESTINATARIO");
    if (cliente.FieldByName("ATIVO")->AsInteger() != 1) {
      FcontrolaExibicaoMSGExpedicao = 0;
      exibirLog(inicio + " não está Ativo.", clRed);
      continue;
    }
    if (cliente.FieldByName("EXPEDICAO")->AsInteger() != 1) {
      FcontrolaExibicaoMSGExpedicao = 0;
      exibirLog(inicio + " não é do tipo Expedição.", clRed);
      continue;
    }
    if (cliente.FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")->AsInteger() != 1) continue;
    if (configurando) {
      exibirLog("Configurando Layout Da Expedição para envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
      configurando = false;
    }
    campos.Close();
    campos.ParamByName("LAYOUT")->SetValue(cliente.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->Value());
    campos.Open();
    if (campos.IsEmpty()) continue;
    enviarArquivoExpedicaoEmail(campos, Campo(cliente, "NUMERO_DOCUMENTO"),
                                cliente.FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                Campo(cliente, "NOME"),
                                cliente.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsFloat(),
                                selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                                cliente.FieldByName("ID_ENTIDADE_DESTINATARIO")->AsFloat());
  }
  selecao->First();
  if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
    exibirLog("Envio de email com o Layout da Expedição finalizado.", clBlack);
}

void TF_eDoc::enviarArquivoExpedicaoEmail(data::TQuery& campos, const std::string& numeroNota,
                                          double codigoEmpresa, const std::string&,
                                          double idLayout, double idNota, double idEntidade) {
  std::vector<TCampoLayout> lista;
  for (campos.First(); !campos.Eof(); campos.Next())
    lista.push_back({campos.FieldByName("CAMPO")->AsString(),
                     campos.FieldByName("DESCRICAO")->AsString(),
                     campos.FieldByName("FORMATO")->AsString()});
  int coluna = 0;
  auto erroFormato = [&](const std::string& mensagem) {
    const std::string nome = coluna >= 1 && coluna <= static_cast<int>(lista.size())
                                 ? lista[static_cast<size_t>(coluna - 1)].Descricao
                                 : std::string();
    FcontrolaExibicaoMSGExpedicao = 0;
    exibirLog(
        "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
        "configurado possui o campo " +
            std::to_string(coluna) + " - " + nome + " com problema de formato." +
            " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + mensagem,
        clRed);
  };
  try {
    data::TQuery emails(&Database1());
    emails.SetSQLText(
        "SELECT DISTINCT EMAIL FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ENTIDADE"
        " AND TIPO_MAIL = 'FA' AND EMAIL IS NOT NULL ORDER BY EMAIL");
    emails.ParamByName("ENTIDADE")->SetAsFloat(idEntidade);
    emails.Open();

    // Only columns of the data view reach the statement; the headers never do.
    const std::set<std::string> visao = ColunasDaVisaoNota();
    std::string colunas;
    for (size_t k = 0; k < lista.size(); ++k) {
      coluna = static_cast<int>(k) + 1;
      const std::string nome = rtl::UpperCase(rtl::Trim(lista[k].Campo));
      if (!visao.count(nome) || nome == "ID_NOTA_FISCAL") {
        erroFormato("Campo " + lista[k].Campo + " não existe nos dados de expedição.");
        return;
      }
      colunas += (k ? ", " : "") + std::string("TMP.") + nome + " C" + std::to_string(k + 1);
    }
    coluna = 0;
    data::TQuery dados(&Database1());
    dados.SetSQLText("SELECT " + colunas +
                     " FROM (SELECT V.* FROM ZELTA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V"
                     " WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) TMP"
                     " ORDER BY TMP.SEQUENCIAL_ITEM_PEDIDO");
    dados.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
    dados.Open();
    if (dados.IsEmpty()) {
      exibirLog(
          "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
          "Leitora para envio do Arquivo por E-mail!",
          clRed);
      return;
    }
    FcontrolaExibicaoMSGExpedicao = 1;
    data::TQuery layout(&Database1());
    layout.SetSQLText(
        "SELECT FORMATO FROM ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :L");
    layout.ParamByName("L")->SetAsFloat(idLayout);
    layout.Open();
    const std::string letra = Campo(layout, "FORMATO");
    const char formato = letra.size() == 1 ? letra[0] : ' ';
    const std::string extensao = ExtensaoArquivoExpedicao(formato);
    if (extensao.empty()) return;
    const std::string arquivo = GetNomeDiretorioTemp() + "EXPEDICAO_NF" + numeroNota + extensao;
    std::error_code ec;
    fs::remove(arquivo, ec);
    {
      const std::string conteudo = ConteudoArquivoExpedicao(formato, dados, lista, coluna);
      std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
      f << conteudo;
      f.close();
      if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo);
    }
    if (emails.IsEmpty())
      exibirLog("Este cliente não possui email parametrizado no cadastro de entidade, para o "
                "recebimento do documento " +
                    numeroNota + "!",
                clRed);
    for (; !emails.Eof(); emails.Next())
      gerarNotificacaoArquivoExpedicao(arquivo, emails.FieldByName("EMAIL")->AsString(),
                                       codigoEmpresa, numeroNota, Numero(idNota));
    fs::remove(arquivo, ec);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    erroFormato(e.what());
  }
}
