// SPDX-License-Identifier: MIT

#include "platform/StoredLayout.h"

#include "platform/Application.h"
#include "platform/EventBinding.h"
#include "platform/Image.h"
#include "platform/StandardControls.h"
#include "platform/Timer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <memory>

namespace platform {

namespace {

// Creates the form itself for the layout's root and our own controls by class name. It must
// not throw (the loader is built without exceptions): faults are noted and raised afterwards.
class FormLoader : public QUiLoader {
public:
    explicit FormLoader(Form& form)
        : m_form(form)
    {
    }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = nullptr;
        if (!parent) {
            if (className != QLatin1String(m_form.metaObject()->className()))
                faults << QStringLiteral("its root is a %1, not a %2")
                              .arg(className, QLatin1String(m_form.metaObject()->className()));
            widget = &m_form;
        } else if (className == QLatin1String("Image")) {
            widget = new Image(parent);
        } else if (className == QLatin1String("Timer")) {
            widget = new Timer(parent);
        } else {
            return QUiLoader::createWidget(className, parent, name);
        }
        widget->setObjectName(name);
        return widget;
    }

    QStringList faults;

private:
    Form& m_form;
};

// QUiLoader loads every installed Qt Designer plugin as it is made (QtQuick's maps QtQuick and
// QtQml: megabytes and milliseconds), though FormLoader needs none. With Qt's library paths
// empty meanwhile it finds none; they are back as they were before the loader reads anything.
class PluginPathsHidden {
public:
    PluginPathsHidden()
        : m_paths(QCoreApplication::libraryPaths())
    {
        QCoreApplication::setLibraryPaths({});
    }
    ~PluginPathsHidden() { QCoreApplication::setLibraryPaths(m_paths); }
    PluginPathsHidden(const PluginPathsHidden&) = delete;
    PluginPathsHidden& operator=(const PluginPathsHidden&) = delete;

private:
    QStringList m_paths;
};

std::unique_ptr<FormLoader> makeLoader(Form& form)
{
    const PluginPathsHidden hidden;
    return std::make_unique<FormLoader>(form);
}

// What the loader leaves out: the root's position and the first tab stop.
struct RootSettings {
    QRect geometry;
    QString firstTabStop;
};

int readNumber(QXmlStreamReader& xml)
{
    return xml.readElementText().toInt();
}

QRect readRect(QXmlStreamReader& xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("x"))
            rect.moveLeft(readNumber(xml));
        else if (xml.name() == QLatin1String("y"))
            rect.moveTop(readNumber(xml));
        else if (xml.name() == QLatin1String("width"))
            rect.setWidth(readNumber(xml));
        else if (xml.name() == QLatin1String("height"))
            rect.setHeight(readNumber(xml));
        else
            xml.skipCurrentElement();
    }
    return rect;
}

RootSettings readRootSettings(const QByteArray& layout)
{
    RootSettings settings;
    QXmlStreamReader xml(layout);
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        // <ui> is depth 1, the root <widget> depth 2 and its own properties depth 3.
        if (depth == 3 && xml.name() == QLatin1String("property")
            && xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry")) {
            if (xml.readNextStartElement() && xml.name() == QLatin1String("rect"))
                settings.geometry = readRect(xml);
            xml.skipCurrentElement();
            --depth;
        } else if (xml.name() == QLatin1String("tabstop") && settings.firstTabStop.isEmpty()) {
            settings.firstTabStop = xml.readElementText();
            --depth;
        }
    }
    return settings;
}

void checkDynamicProperties(const QObject& object, QStringList& faults)
{
    for (const QByteArray& property : object.dynamicPropertyNames()) {
        if (!property.startsWith("_q_") && !isEventProperty(object, property))
            faults << QStringLiteral("%1 has no property %2")
                          .arg(object.objectName(), QString::fromLatin1(property));
    }
}

QByteArray readLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Creates the layout's controls in the form; returns what was wrong with them.
QStringList loadControls(Form& form, const QByteArray& layout)
{
    const auto loader = makeLoader(form);
    QBuffer buffer;
    buffer.setData(layout);
    // Warnings the loader prints ("Designer: ...") are faults of the layout.
    const Application::QtWarningCollector warnings;
    const QWidget* root = loader->load(&buffer, nullptr);
    QStringList faults = loader->faults + warnings.warnings();
    if (root != &form)
        faults << QStringLiteral("it could not be read");
    return faults;
}

void checkControls(const Form& form, QStringList faults)
{
    checkDynamicProperties(form, faults);
    for (const QWidget* control : form.findChildren<QWidget*>())
        checkDynamicProperties(*control, faults);
    if (!faults.isEmpty())
        throw Exception(std::string("The stored layout of ") + form.metaObject()->className()
            + " is faulty: " + faults.join(QStringLiteral("; ")).toStdString());
}

// The form at its stored place, the focus on its first tab stop.
void place(Form& form, const QByteArray& layout)
{
    const RootSettings settings = readRootSettings(layout);
    form.setGeometry(settings.geometry);
    if (auto* first = form.findChild<QWidget*>(settings.firstTabStop))
        first->setFocus();
}

} // namespace

QString storedLayoutPath(const char* formClassName)
{
    return QStringLiteral(":/forms/%1.ui").arg(QLatin1String(formClassName));
}

void loadStoredLayout(Form& form, bool layoutRequired)
{
    const char* className = form.metaObject()->className();
    const QString path = storedLayoutPath(className);
    const QByteArray layout = readLayout(path);
    if (layout.isEmpty()) {
        if (layoutRequired)
            throw Exception(std::string("Resource ") + className + " not found (" + path.toStdString()
                + "): every form needs its own stored layout");
        return;
    }
    checkControls(form, loadControls(form, layout));
    place(form, layout);
    setUpStandardControls(form);
    bindEvents(form);
}

} // namespace platform
