/*
 * Words the fault for a part that a class asks for and its clip cannot give, and throws it as a
 * QString.
 */
#include "platform/screens/Parts.h"

#include "platform/display/Clip.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Library.h"

namespace platform::screens {

void missingPart(const display::Container& owner, const QString& name, const QMetaObject& type)
{
    // An owner that is no clip leaves the symbol name empty and is reported as built from no
    // symbol.
    const auto* clip = qobject_cast<const display::Clip*>(&owner);
    const QString symbolName = clip != nullptr ? clip->symbolName() : QString();
    const Symbol* symbol = Library::active().symbol(symbolName);
    const QString where = symbol != nullptr ? symbol->origin.text() + QStringLiteral(": ") : QString();
    const QString whose = symbolName.isEmpty() ? QStringLiteral("a clip built from no symbol")
                                               : QStringLiteral("symbol \"%1\"").arg(symbolName);
    // part() comes here after a failed cast, so a child of that name may well exist; then its
    // class is named in place of "has no part".
    const display::DisplayObject* other = owner.getChildByName(name);
    const QString what = other == nullptr ? QStringLiteral("has no part \"%1\"").arg(name)
                                          : QStringLiteral("has a part \"%1\" that is a %2")
                                                .arg(name, runtime::ClassRegistry::qualifiedName(other));
    throw where + QStringLiteral("%1, made as the class %2, %3, where the class needs a %4")
                      .arg(whose, runtime::ClassRegistry::qualifiedName(&owner), what,
                           runtime::ClassRegistry::qualifiedName(&type));
}

}  // namespace platform::screens
